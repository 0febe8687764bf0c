// The game-level messages: what reaches the top of the object tree. The rows are tested in a
// fixed order and the first that matches handles the message.
#include <cmath>

#include "flow/GameLogicLayer.h"
#include "flow/ProgressRecovery.h"
#include "platform/FileSystem.h"
#include "objects/SoundState.h"
#include "platform/FileSystem.h"
#include "shell/ContentFiles.h"
#include "shell/GameReset.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
bool Verb(const std::vector<std::string>& t, const char* verb) { return !t.empty() && EqualsNoCase(t[0], verb); }
std::string Arg(const std::vector<std::string>& t, size_t i) { return i < t.size() ? t[i] : std::string(); }
}  // namespace

void GameLogicLayer::Send(const std::string& message) {
    bool ignored = false;
    HandleMessage(message, nullptr, false, ignored);
}

void GameLogicLayer::ToCurrentScreen(const std::string& message) {
    GameObjectPtr current = m_current;
    if (current) current->SendMessage(message);
}

void GameLogicLayer::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    auto t = SplitNonEmpty(message, "_");
    auto screenExists = [&](const std::string& name) { return m_keeper && m_keeper->DoesScreenExist(name); };

    if (Verb(t, "cursor")) {
        if (verifyMode) { isValid = GlobalObjectExists(m_runtime, Arg(t, 1) + "cursor"); return; }
        ChangeCursor(Arg(t, 1));
    } else if (Verb(t, "tool") && t.size() <= 3) {
        if (verifyMode) { isValid = true; return; }
        ToolAnswer(t);
    } else if (Verb(t, "toscreen")) {
        // "currentscreen" is a target too: whichever screen is shown when the message comes.
        if (verifyMode) { isValid = screenExists(Arg(t, 1)) || EqualsNoCase(Arg(t, 1), "currentscreen"); return; }
        MessageToScreen(t);
    } else if (ContainsNoCase(message, "subtoydone")) {
        m_toolsBarState = "on";
        Send("cursor_hand");
    } else if (ContainsNoCase(message, "subtoystart")) {
        m_toolsBarState = "off";
        Send("cursor_hand");
    } else if (ContainsNoCase(message, "subgamedone")) {
        if (m_previous) Send("cs_" + m_previous->ObjectName());
        Send("cursor_" + m_prevCursorName);
    } else if (Verb(t, "subgame")) {
        if (verifyMode) {
            std::string a = Arg(t, 1);
            isValid = EqualsNoCase(a, "won") || EqualsNoCase(a, "lost") || screenExists(a);
            return;
        }
        SubgameMessage(t);
    } else if (ContainsNoCase(message, "resetalltools")) {
        if (m_tools) m_tools->HandleMessage("removeallchildren", nullptr, verifyMode, isValid);
        if (verifyMode) { isValid = true; return; }
        Send("cursor_hand");
    } else if (ContainsNoCase(message, "resettools")) {
        if (m_tools) m_tools->HandleMessage("removechildren", nullptr, verifyMode, isValid);
        if (verifyMode) { isValid = true; return; }
        Send("cursor_hand");
    } else if (ContainsNoCase(message, "screenprevious")) {
        if (verifyMode) { isValid = true; return; }
        BackToPreviousScreen();
    } else if (Verb(t, "cs")) {
        if (verifyMode) { isValid = screenExists(Arg(t, 1)); return; }
        ChangeScreen(Arg(t, 1));
    } else if (Verb(t, "removeobj")) {
        if (verifyMode) { isValid = true; return; }
        if (ContainsNoCase(Arg(t, 1), "currenttool")) {
            if (m_tools) m_tools->RemoveChild(m_cursorName + "tool");
            m_prevCursorName.clear();
            m_cursorName = "hand";
            Send("cursor_hand");
        }
    } else if (Verb(t, "toobj")) {
        if (m_current) m_current->HandleMessage(message, nullptr, verifyMode, isValid);
        if (verifyMode) isValid = true;
    } else if (Verb(t, "mouseclick") || Verb(t, "mousemove") || Verb(t, "mousedrag")) {
        auto x = ParseNumber(Arg(t, 1));
        auto y = ParseNumber(Arg(t, 2));
        if (!x || !y) return;
        if (Verb(t, "mouseclick")) MapMouseClick(RoundToInt16(*x), RoundToInt16(*y));
        else if (Verb(t, "mousedrag")) MapMouseDrag(RoundToInt16(*x), RoundToInt16(*y));
        else MapMouseCoords(RoundToInt16(*x), RoundToInt16(*y));
    } else if (Verb(t, "hideobj")) {
        if (verifyMode) { isValid = true; return; }
        if (child && m_current && !EqualsNoCase(child->ObjectName(), m_current->ObjectName())) ToCurrentScreen(message);
    } else if (Verb(t, "playmusic")) {
        if (verifyMode) { isValid = true; return; }
        if (m_music) m_music->PlaySound();
    } else if (Verb(t, "stopmusic")) {
        if (verifyMode) { isValid = true; return; }
        if (m_music) m_music->StopSound();
    } else if (Verb(t, "playfloordone")) {
        if (verifyMode) { isValid = true; return; }
        m_floorDone = true;
    } else if (Verb(t, "resetgame")) {
        if (verifyMode) { isValid = true; return; }
        ResetGame();
    } else if (Verb(t, "exitondemand")) {
        if (verifyMode) { isValid = true; return; }
        if (m_exitDialog) {
            // Asked again while it is up (a second Escape): the answer is no, as its NO button.
            if (m_cursors) m_cursors->SendMessage("hidetype_dialog");
            SetExitDialog(false);
            return;
        }
        SetExitDialog(true);
        if (m_cursors) m_cursors->SendMessage("showtype_dialog");
    } else if (Verb(t, "endexitondemand")) {
        if (verifyMode) { isValid = true; return; }
        SetExitDialog(false);
    } else if (Verb(t, "exitgame")) {
        if (verifyMode) { isValid = true; return; }
        if (m_music) m_music->StopSound();
        if (m_onExit) m_onExit();
    } else if (Verb(t, "replayhint")) {
        if (verifyMode) { isValid = true; return; }
        ReplayHint();
    } else if (ContainsNoCase(message, "valuescreen")) {
        if (verifyMode) { isValid = true; return; }
        ReminderScreen();
    } else {
        if (verifyMode) isValid = false;
    }
}

void GameLogicLayer::ChangeCursor(const std::string& name) {
    m_prevCursorName = m_cursorName;
    m_cursorName = name;
    // The tools bar frames the tool now in the player's hand.
    if (m_tools) m_tools->SendMessage("markchosen_" + name);
    if (m_cursorObject) {
        m_cursorObject->TurnOff();
        if (m_cursors) m_cursors->RemoveChild(m_cursorObject->ObjectName());
    }
    m_cursorObject = FindGlobalObject(m_runtime, name + "cursor");
    if (m_cursorObject && m_cursors) {
        m_cursors->AddChildObject(m_cursorObject);
        m_cursorObject->TurnOn();
        // The new cursor shows where the pointer is now, not where it was last drawn.
        MoveCursorTo(m_pointerX, m_pointerY);
    }
    m_clickConsumed = true;
}

void GameLogicLayer::SetExitDialog(bool up) {
    m_exitDialog = up;
    // Mini-games stand still while the player decides.
    m_runtime.miniGamesPaused = up;
}

void GameLogicLayer::ToolAnswer(const std::vector<std::string>& t) {
    std::string a = Arg(t, 1);
    if (EqualsNoCase(a, "alreadyhavetool")) {
        ToCurrentScreen("toobj_doctor_runstate_alreadyhaveone");
    } else if (EqualsNoCase(a, "toomany")) {
        ToCurrentScreen("toobj_doctor_runstate_toomany");
    } else if (EqualsNoCase(a, "yes")) {
        std::string name = Arg(t, 2);
        ToCurrentScreen("toobj_" + name + "_runscript_toolwon");
        if (!m_help[4] && !EqualsNoCase(name, "medicalbook")) {
            ToCurrentScreen("toobj_doctor_runstate_helptoolitem");
            m_help[4] = true;
        }
    } else if (m_tools) {
        m_tools->SendMessage("Addchild?_" + a);
    }
}

void GameLogicLayer::MessageToScreen(const std::vector<std::string>& t) {
    std::string target = Arg(t, 1);
    GameObjectPtr screen;
    bool fromKeeper = false;
    if (EqualsNoCase(target, "tools")) screen = m_tools;
    else if (EqualsNoCase(target, "cursors")) screen = m_cursors;
    else if (EqualsNoCase(target, "currentscreen")) screen = m_current;
    else {
        screen = m_keeper->GetScreen(target);
        fromKeeper = true;
    }
    if (!screen) return;
    std::string inner;
    for (size_t i = 2; i < t.size(); ++i) inner += (i > 2 ? "_" : "") + t[i];
    screen->SendMessage(inner);
    if (fromKeeper) m_keeper->SaveScreen(screen);
}

void GameLogicLayer::ChangeScreen(const std::string& name) {
    if (!m_keeper->DoesScreenExist(name)) {
        // A name that is not a listed screen is a content error: stay where we are.
        m_runtime.diag->WarnOnce("\\Info\\screens.txt", 0, "no screen named \"" + name + "\"");
        return;
    }
    if (m_current) {
        m_current->TurnOff();
        m_keeper->SaveScreen(m_current);
    }
    m_keeper->FreeToReleaseScreen(m_previous);
    m_previous = m_current;
    m_current = m_keeper->GetScreen(name);
    if (!m_current) {
        // Its header could not be read (already reported): stay on the screen we were on.
        m_current = m_previous;
        m_previous.reset();
        if (m_current) m_current->TurnOn();
        return;
    }
    m_current->TurnOn();
    if (ContainsNoCase(name, "room") || ContainsNoCase(name, "hall")) {
        m_toolsBarState = "on";
        if (m_tools) {
            m_tools->TurnOn();
            // The tool in hand, the hand itself at first, is framed from the moment the bar shows.
            m_tools->SendMessage("markchosen_" + m_cursorName);
        }
    } else {
        m_toolsBarState = "off";
        Send("cursor_hand");
    }
    FirstTimeHints(name);
    if (m_floorDone) {
        ToCurrentScreen("toobj_doctor_runstate_floordone");
        m_floorDone = false;
    }
    if (m_observeScreen) m_observeScreen(m_current ? m_current->ObjectName() : name);
    KeepRecoveryCopy();
}

namespace {

// The first-time hint of each kind of screen, in the order of the help flags; -1 where a screen
// has none.
int HintIndexFor(const std::string& n) {
    if (EqualsNoCase(n, "floor1hall1")) return 0;
    if (ContainsNoCase(n, "door") && !ContainsNoCase(n, "empty") && !ContainsNoCase(n, "elevator") &&
        !ContainsNoCase(n, "screen"))
        return 1;
    if (ContainsNoCase(n, "empty") && !ContainsNoCase(n, "general")) return 2;
    if (EqualsNoCase(n, "elevator")) return 3;
    return -1;
}

const char* const kHintMessages[] = {
    "toobj_doctor_runstate_helpmedicalbook",
    "toobj_doctor_runstate_helppatientroom",
    "toobj_doctor_runstate_helptoolroom",
    "toobj_doctor_runstate_helpelevator",
};

}  // namespace

void GameLogicLayer::FirstTimeHints(const std::string& n) {
    int i = HintIndexFor(n);
    if (i < 0 || m_help[static_cast<size_t>(i)]) return;
    ToCurrentScreen(kHintMessages[i]);
    m_help[static_cast<size_t>(i)] = true;
}

void GameLogicLayer::ReplayHint() {
    // The guide, clicked, tells the hint of the room the child is in again (the first-time help
    // plays it once on its own); where a room has none, the guide says hello.
    int i = m_current ? HintIndexFor(m_current->ObjectName()) : -1;
    ToCurrentScreen(i < 0 ? "toobj_doctor_runstate_hello" : kHintMessages[i]);
}

void GameLogicLayer::SubgameMessage(const std::vector<std::string>& t) {
    std::string a = Arg(t, 1);
    bool personal = m_runtime.settings.personalization;
    if (EqualsNoCase(a, "won") || EqualsNoCase(a, "lost")) {
        if (personal) Send("toscreen_cursors_showobj_personcursor");
        Send("subgamedone");
        ToCurrentScreen(EqualsNoCase(a, "won") ? "totype_patient_useraction_gamewon" : "totype_patient_useraction_gamelost");
        m_clickConsumed = false;
        return;
    }
    if (personal) Send("toscreen_cursors_hideobj_personcursor");
    Send("cs_" + a);
    m_keeper->FreeToReleaseScreen(m_previous);
}

void GameLogicLayer::BackToPreviousScreen() {
    if (!m_previous) return;  // nothing to go back to
    if (m_current) {
        m_current->TurnOff();
        m_keeper->SaveScreen(m_current);
        m_keeper->FreeToReleaseScreen(m_current);
    }
    m_keeper->LoadScreen(m_previous);
    m_current = m_previous;
    m_previous.reset();
    m_current->TurnOn();
    if (m_observeScreen) m_observeScreen(m_current->ObjectName());
    KeepRecoveryCopy();
}

void GameLogicLayer::ResetGame() {
    m_runtime.files->DeleteIfExists(m_runtime.AppFolder() + "\\" + kSaveFileName);
    m_runtime.files->DeleteIfExists(RecoveryFileName(m_runtime));
    m_noSave = true;
    if (m_runtime.settings.edition == 5) ResetSavedPaintings(*m_runtime.files);
}

void GameLogicLayer::ReminderScreen() {
    // A generator of its own, seeded from the clock on every pick, so the game's shared random
    // source (and a seeded test run) is not disturbed; on the virtual clock the pick is repeatable.
    Random pick(static_cast<std::uint32_t>(m_runtime.timers->NowMs()));
    int n = static_cast<int>(std::nearbyint(pick.Next() * 3));
    if (n == 2) Send("cs_reminderscreen2");
    else if (n == 1) Send("cs_reminderscreen1");
    else Send("cs_reminderscreen3");
}
