#include "shell/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "platform/TimerService.h"
#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

namespace {
const char* kTimeToLoad = "\\Info\\TimeToLoad.txt";
}

void LoadingProgress::Load(ContentFiles& files) {
    m_files = &files;
    m_percentages.clear();
    m_tickTimes.clear();
    // A missing calibration file is normal on a first install: no message. A capturing start
    // writes the file rather than reading it.
    if (!m_captureClock) {
        if (auto in = files.OpenIfExists(files.FullName(kTimeToLoad))) {
            while (!in->AtEndOfStream()) m_percentages.push_back(in->ReadLine());
        }
    }
    m_tick = 0;
    m_creep = 0;
}

void LoadingProgress::TurnOnProgressBar() {
    m_shown = true;
    if (m_view) m_view(m_barWidth, m_label);
}

void LoadingProgress::RegisterTick() {
    if (m_captureClock) m_tickTimes.push_back(m_captureClock->NowMs());
    int listed = static_cast<int>(m_percentages.size());
    if (listed > 0) {
        // Past the end of the list the index stays on its last line: the bar never goes back.
        m_tick = std::min(m_tick + 1, listed);
        UpdateProgressbar(m_percentages[static_cast<size_t>(m_tick - 1)]);
        return;
    }
    ++m_tick;
    // No calibration: close a tenth of the remaining gap each tick.
    m_creep += (99.0 - m_creep) * 0.1;
    UpdateProgressbar(std::to_string(static_cast<int>(std::floor(m_creep))));
}

void LoadingProgress::UpdateProgressbar(const std::string& percentage) {
    double p = ParseNumber(percentage).value_or(0.0);
    m_barWidth = static_cast<int>(std::clamp(500.0 * p / 100.0, 0.0, 500.0));
    m_label = percentage + "% loaded";
    if (m_view && m_shown) m_view(m_barWidth, m_label);
}

void LoadingProgress::TurnOffProgressBar() {
    if (m_captureClock) WriteCalibration();
    m_shown = false;
    if (m_view) m_view(-1, "");
}

std::vector<std::string> LoadingProgress::Calibration(const std::vector<std::int64_t>& tickTimes) {
    std::vector<std::string> lines;
    if (tickTimes.empty()) return lines;
    const std::int64_t total = tickTimes.back() - tickTimes.front();
    const double steps = static_cast<double>(tickTimes.size() - 1);
    for (size_t i = 0; i < tickTimes.size(); ++i) {
        // The running sum of the differences up to time i is its distance from the first.
        double share = total > 0 ? static_cast<double>(tickTimes[i] - tickTimes.front()) * 100.0 / double(total)
                                 : (steps > 0 ? double(i) * 100.0 / steps : 100.0);
        lines.push_back(std::to_string(static_cast<long long>(std::nearbyint(share))));
    }
    return lines;
}

void LoadingProgress::WriteCalibration() {
    if (!m_files || m_tickTimes.empty()) return;
    auto out = m_files->OpenContentFile(m_files->FullName(kTimeToLoad), FileMode::Write, true);
    if (!out) return;
    for (const auto& line : Calibration(m_tickTimes)) out->WriteLine(line);
    out->Close();
    m_tickTimes.clear();
}
