#pragma once
// Records the player's clicks and moves with their timing into a text file, and plays such a
// file back into the game: the test tool of the engine.
//
// The action file holds seven-line records: "B", the type code, the action code, the number of
// recorder ticks since the previous action, x, y, "E". Codes: "mc" mouseclick, "mm" mousemove,
// "md" mousedrag (a move with the button held: a paint stroke plays back as a stroke).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TimerService.h"

struct Runtime;
class TextStream;

struct UserActionObj {
    std::string m_strType;    // "mouseclick", "mousemove" or "mousedrag"
    std::string m_strAction;  // the same word
    int m_nCounter = 0;       // recorder ticks since the previous action
    int m_nX = 0;
    int m_nY = 0;

    void Save(TextStream& file) const;
    // The seven lines of the record.
    std::vector<std::string> Lines() const;
    // Reads one record; false at the end of the file or on a record cut short (reported).
    bool Load(TextStream& file);
};

class ZoduzarOzuzirObj {
public:
    enum Mode { Idle = 0, Recording = 1, Playing = 2 };
    // Receives the played-back actions, e.g. "mouseclick_120_300" (the logic layer's messages).
    using ActionSink = std::function<void(const std::string&)>;

    explicit ZoduzarOzuzirObj(Runtime& runtime);
    ~ZoduzarOzuzirObj();

    // Bit 1 of options sets looping.
    void Initialize(int interval, ActionSink logicLayer, int options);
    // Asks in an input box for "play" or "record" (the interactive test configuration).
    void RunTester();
    // Records into fileName: an absolute path as it stands, any other name in the app folder
    // (asks for the name when empty). Each action is appended to the file as it happens.
    void Record(const std::string& fileName = "");
    void RecordUserAction(const std::string& action);
    // Plays a file named as Record names one (asks when empty).
    // A name that contains "loop" plays again from its start when played out.
    bool Play(const std::string& fileName = "");
    void Update();
    void StopTesting();
    void Release();

    Mode GetMode() const { return m_mode; }
    bool Loops() const { return m_loops; }
    size_t ActionsLeft() const { return m_actions.size(); }
    // Called once when a non-looping file has been played out (after the "finished" message).
    void SetOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }
    // Skip the "finished playing" message box (scripted runs).
    void SetQuiet(bool quiet) { m_quiet = quiet; }

private:
    bool LoadActions();
    // An absolute path as it stands; any other name in the app folder.
    std::string ActionFilePath(const std::string& name) const;
    void StartTimer();

    Runtime& m_runtime;
    int m_interval = 100;
    ActionSink m_logicLayer;
    Mode m_mode = Idle;
    bool m_loops = false;
    bool m_quiet = false;
    std::deque<UserActionObj> m_actions;
    int m_tickCounter = 0;
    std::string m_fileName;
    std::string m_recordPath;  // the file being recorded to, empty when not recording
    TimerId m_timerId = 0;
    std::function<void()> m_onFinished;
};
