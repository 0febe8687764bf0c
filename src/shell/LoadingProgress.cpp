#include "shell/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

void LoadingProgress::Load(ContentFiles& files) {
    m_percentages.clear();
    // A missing calibration file is normal on a first install: no message.
    if (auto in = files.OpenIfExists(files.FullName("\\Info\\TimeToLoad.txt"))) {
        while (!in->AtEndOfStream()) m_percentages.push_back(in->ReadLine());
    }
    m_tick = 0;
    m_creep = 0;
}

void LoadingProgress::TurnOnProgressBar() {
    m_shown = true;
    if (m_view) m_view(m_barWidth, m_label);
}

void LoadingProgress::RegisterTick() {
    ++m_tick;
    int listed = static_cast<int>(m_percentages.size());
    if (m_tick <= listed) {
        UpdateProgressbar(m_percentages[m_tick - 1]);
        if (auto v = ParseNumber(m_percentages[m_tick - 1])) m_creep = *v;
        return;
    }
    // Beyond the calibrated steps: close a tenth of the remaining gap each tick.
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
    m_shown = false;
    if (m_view) m_view(-1, "");
}
