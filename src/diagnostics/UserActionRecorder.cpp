/*
 * Records mouse actions into a text file of seven-line records and plays such a file back through
 * the logic layer's callback. One timer, started by Record or Play at m_interval, drives Update.
 * While recording, each tick raises m_tickCounter, which RecordUserAction stores with each action
 * and then resets. While playing, ticks count down the front action's counter. Record empties the
 * file and appends each action as it comes, while Play loads the whole file into m_actions first.
 * StopTesting kills the timer and returns to Idle. The destructor calls it, so the timer's
 * callback, which holds this, does not outlive the object.
 */
#include "diagnostics/UserActionRecorder.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "shell/Diagnostics.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
const char* kCaption = "ZoduzarOzuzir";

// CodeOf and WordOf undo each other for the three mouse words. Any other text passes through
// unchanged, so a record written with full words still reads.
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

std::vector<std::string> UserActionObj::Lines() const {
    return {"B", CodeOf(m_strType), CodeOf(m_strAction), std::to_string(m_nCounter), std::to_string(m_nX),
            std::to_string(m_nY), "E"};
}

void UserActionObj::Save(TextStream& file) const {
    for (const auto& line : Lines()) file.WriteLine(line);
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
    // A record whose counter, x or y is not a number ends the reading. LoadActions keeps the
    // records before it.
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
        auto answer = m_runtime.boxes->Input(kCaption, "Enter 'play' for play mode and 'record' for record mode", "play");
        if (!answer) return;  // cancelled
        if (*answer == "play") { Play(); return; }
        if (*answer == "record") { Record(); return; }
        // With nobody to answer, an unknown reply would be asked for forever, so the loop ends
        // instead.
        if (!m_runtime.boxes->Interactive()) return;  // nobody to ask again
    }
}

void ZoduzarOzuzirObj::StartTimer() {
    // Only one timer runs: a second Record or Play replaces the first's. The callback does nothing
    // while runtime.active is false, so tick counting pauses with it.
    if (m_timerId) m_runtime.timers->KillTimer(m_timerId);
    m_timerId = m_runtime.timers->SetTimer(m_interval, [this] {
        if (m_runtime.active) Update();
    });
}

void ZoduzarOzuzirObj::Record(const std::string& fileName) {
    std::string name = fileName;
    while (name.empty()) {
        auto answer = m_runtime.boxes->Input(kCaption, "Please enter the file name to store the user actions");
        if (!answer) return;  // cancelled: nothing is recorded
        name = *answer;
        if (name.empty() && !m_runtime.boxes->Interactive()) return;
    }
    m_fileName = name;
    std::string path = ActionFilePath(name);
    // A new recording starts from an empty file; every action is then appended in place, so
    // recording costs the same at the thousandth action as at the first.
    if (!m_runtime.fs->WriteLines(path, {})) {
        if (m_runtime.diag) m_runtime.diag->Warn(path, 0, "could not be written; nothing is recorded");
        return;
    }
    m_recordPath = path;
    m_mode = Recording;
    m_tickCounter = 0;
    m_actions.clear();
    StartTimer();
}

void ZoduzarOzuzirObj::RecordUserAction(const std::string& action) {
    if (m_mode != Recording) return;
    auto parts = SplitNonEmpty(action, "_");
    // Accepts "word_x_y" where word is one of the three mouse words, e.g. "mousedrag_120_300".
    // Parts after y are ignored.
    if (parts.size() < 3 || (parts[0] != "mouseclick" && parts[0] != "mousemove" && parts[0] != "mousedrag"))
        return;
    auto x = ParseNumber(parts[1]);
    auto y = ParseNumber(parts[2]);
    if (!x || !y) return;
    UserActionObj a;
    a.m_strType = a.m_strAction = parts[0];
    a.m_nX = RoundToInt16(*x);
    a.m_nY = RoundToInt16(*y);
    // The ticks since the previous recorded action, or since Record for the first one. The count
    // is reset below after each action.
    a.m_nCounter = m_tickCounter;
    m_actions.push_back(a);
    // Written at once: a recording must survive the game ending badly, losing at most this record.
    if (!m_recordPath.empty() && !m_runtime.fs->AppendLines(m_recordPath, a.Lines()) && m_runtime.diag)
        m_runtime.diag->WarnOnce(m_recordPath, 0, "could not be written; the recording is incomplete");
    m_tickCounter = 0;
}

std::string ZoduzarOzuzirObj::ActionFilePath(const std::string& name) const {
    if (std::filesystem::path(name).is_absolute()) return name;
    return m_runtime.AppFolder() + "\\" + name;
}

bool ZoduzarOzuzirObj::LoadActions() {
    std::string full = ActionFilePath(m_fileName);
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
        auto answer = m_runtime.boxes->Input(kCaption, "Please enter the file name to run");
        if (!answer) return false;  // cancelled: nothing is played
        m_fileName = *answer;
        if (m_fileName.empty() && !m_runtime.boxes->Interactive()) return false;
    }
    // The "loop" test ignores case, e.g. "LoopTest.txt".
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
        // A looping run reloads the file. An empty or unreadable file stops the run instead of
        // looping idle.
        if (m_loops) {
            LoadActions();
            if (!m_actions.empty()) return;
        }
        StopTesting();
        if (!m_quiet) m_runtime.boxes->Show(kCaption, "ZoduzarOzuzir has finished playing");
        if (m_onFinished) m_onFinished();
        return;
    }
    // Only the front action's counter counts down. Counters 3, 0, 2 fire the first action on the
    // third tick, the second in that same tick, and the third two ticks later.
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
        m_recordPath.clear();
        m_fileName.clear();
    }
    m_mode = Idle;
}

void ZoduzarOzuzirObj::Release() {
    StopTesting();
    // Release also drops the callback and the queue, so after it played actions go nowhere until
    // Initialize sets a sink again.
    m_logicLayer = nullptr;
    m_actions.clear();
}
