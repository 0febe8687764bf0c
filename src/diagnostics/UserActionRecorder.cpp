#include "diagnostics/UserActionRecorder.h"

#include <filesystem>

#include "platform/MessageBoxes.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
const char* kCaption = "ZoduzarOzuzir";

std::string CodeOf(const std::string& word) {
    if (word == "mousemove") return "mm";
    if (word == "mouseclick") return "mc";
    if (word == "mousedrag") return "md";
    return word;
}
std::string WordOf(const std::string& code) {
    if (code == "mm") return "mousemove";
    if (code == "mc") return "mouseclick";
    if (code == "md") return "mousedrag";
    return code;
}
}  // namespace

void UserActionObj::Save(TextStream& file) const {
    file.WriteLine("B");
    file.WriteLine(CodeOf(m_strType));
    file.WriteLine(CodeOf(m_strAction));
    file.WriteLine(std::to_string(m_nCounter));
    file.WriteLine(std::to_string(m_nX));
    file.WriteLine(std::to_string(m_nY));
    file.WriteLine("E");
}

bool UserActionObj::Load(TextStream& file) {
    if (file.AtEndOfStream()) return false;
    std::string b = file.ReadLine();
    if (b.empty() && file.AtEndOfStream()) return false;  // a trailing blank line
    m_strType = WordOf(file.ReadLine());
    m_strAction = WordOf(file.ReadLine());
    auto counter = file.ReadNumber();
    auto x = file.ReadNumber();
    auto y = file.ReadNumber();
    file.ReadLine();  // "E"
    if (!counter || !x || !y) return false;
    m_nCounter = RoundToInt16(*counter);
    m_nX = RoundToInt16(*x);
    m_nY = RoundToInt16(*y);
    return true;
}

ZoduzarOzuzirObj::ZoduzarOzuzirObj(Runtime& runtime) : m_runtime(runtime) {}

ZoduzarOzuzirObj::~ZoduzarOzuzirObj() { StopTesting(); }

void ZoduzarOzuzirObj::Initialize(int interval, ActionSink logicLayer, int options) {
    m_interval = interval;
    m_logicLayer = std::move(logicLayer);
    m_loops = (options & 1) != 0;
}

void ZoduzarOzuzirObj::RunTester() {
    while (true) {
        std::string answer = m_runtime.boxes->Input(kCaption, "Enter 'play' for play mode and 'record' for record mode", "play");
        if (answer == "play") { Play(); return; }
        if (answer == "record") { Record(); return; }
        if (!m_runtime.boxes->Interactive()) return;  // nobody to ask again
    }
}

void ZoduzarOzuzirObj::StartTimer() {
    if (m_timerId) m_runtime.timers->KillTimer(m_timerId);
    m_timerId = m_runtime.timers->SetTimer(m_interval, [this] {
        if (m_runtime.active) Update();
    });
}

void ZoduzarOzuzirObj::Record(const std::string& fileName) {
    std::string name = fileName;
    while (name.empty()) {
        name = m_runtime.boxes->Input(kCaption, "Please enter the file name to store the user actions");
        if (name.empty() && !m_runtime.boxes->Interactive()) return;
    }
    m_fileName = name;
    m_file = m_runtime.files->OpenContentFile(m_runtime.AppFolder() + "\\" + name, FileMode::Write, true);
    if (!m_file) return;
    m_mode = Recording;
    m_tickCounter = 0;
    m_actions.clear();
    StartTimer();
}

void ZoduzarOzuzirObj::RecordUserAction(const std::string& action) {
    if (m_mode != Recording) return;
    auto parts = SplitNonEmpty(action, "_");
    if (parts.size() < 3 || (parts[0] != "mouseclick" && parts[0] != "mousemove" && parts[0] != "mousedrag"))
        return;
    auto x = ParseNumber(parts[1]);
    auto y = ParseNumber(parts[2]);
    if (!x || !y) return;
    UserActionObj a;
    a.m_strType = a.m_strAction = parts[0];
    a.m_nX = RoundToInt16(*x);
    a.m_nY = RoundToInt16(*y);
    a.m_nCounter = m_tickCounter;
    m_actions.push_back(a);
    if (m_file) {
        a.Save(*m_file);
        // Write at once: a recording must survive the game ending badly.
        m_file->Close();
        m_file = m_runtime.files->OpenContentFile(m_runtime.AppFolder() + "\\" + m_fileName, FileMode::Append, true);
    }
    m_tickCounter = 0;
}

bool ZoduzarOzuzirObj::LoadActions() {
    std::string full = m_fileName;
    std::error_code ec;
    if (!std::filesystem::exists(full, ec)) full = m_runtime.AppFolder() + "\\" + m_fileName;
    auto in = m_runtime.files->OpenContentFile(full, FileMode::Read, false);
    if (!in) return false;
    m_actions.clear();
    UserActionObj a;
    while (a.Load(*in)) m_actions.push_back(a);
    return true;
}

bool ZoduzarOzuzirObj::Play(const std::string& fileName) {
    m_fileName = fileName;
    while (m_fileName.empty()) {
        m_fileName = m_runtime.boxes->Input(kCaption, "Please enter the file name to run");
        if (m_fileName.empty() && !m_runtime.boxes->Interactive()) return false;
    }
    m_loops = m_loops || ContainsNoCase(m_fileName, "loop");
    if (!LoadActions()) return false;
    m_mode = Playing;
    StartTimer();
    return true;
}

void ZoduzarOzuzirObj::Update() {
    if (m_mode == Recording) {
        ++m_tickCounter;
        return;
    }
    if (m_mode != Playing) return;
    if (m_actions.empty()) {
        if (m_loops) {
            LoadActions();
            if (!m_actions.empty()) return;
        }
        StopTesting();
        if (!m_quiet) m_runtime.boxes->Show(kCaption, "ZoduzarOzuzir has finished playing");
        if (m_onFinished) m_onFinished();
        return;
    }
    m_actions.front().m_nCounter -= 1;
    // Every action whose counter has run out goes now, in the same tick.
    while (!m_actions.empty() && m_actions.front().m_nCounter <= 0) {
        UserActionObj a = m_actions.front();
        m_actions.pop_front();
        if (m_logicLayer) m_logicLayer(a.m_strAction + "_" + std::to_string(a.m_nX) + "_" + std::to_string(a.m_nY));
        if (m_mode != Playing) return;  // the action ended the game
    }
}

void ZoduzarOzuzirObj::StopTesting() {
    if (m_timerId) {
        m_runtime.timers->KillTimer(m_timerId);
        m_timerId = 0;
    }
    if (m_mode == Recording) {
        if (m_file) m_file->Close();
        m_file.reset();
        m_fileName.clear();
    }
    m_mode = Idle;
}

void ZoduzarOzuzirObj::Release() {
    StopTesting();
    m_logicLayer = nullptr;
    m_actions.clear();
}
