// One script statement: tokens in its second word are replaced, then its first word decides.
#include "objects/GenericObject.h"
#include "objects/SoundState.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"
#include "widgets/QuestionLists.h"

// Only the first of <rootobjectname>, <objectname> and <parentobjectname> that appears is
// replaced. The parent token stays as written when there is no parent or the parent is a logic
// layer. The later tokens are replaced independently, except that <currentstate> takes precedence
// over <currentrootstate>.
void GenericObject::ReplaceTokens(std::string& word) {
    if (ContainsNoCase(word, "<rootobjectname>")) {
        word = SF_replace(word, "<rootobjectname>", RootObjectName());
    } else if (ContainsNoCase(word, "<objectname>")) {
        word = SF_replace(word, "<objectname>", m_objectName);
    } else if (ContainsNoCase(word, "<parentobjectname>")) {
        ObjectContainer* parent = m_parent.Get();
        if (parent && !parent->IsLogicLayer()) word = SF_replace(word, "<parentobjectname>", parent->ContainerName());
    }
    if (ContainsNoCase(word, "<curractionstate>")) word = SF_replace(word, "<curractionstate>", m_currActionState);
    if (ContainsNoCase(word, "<objecttype>")) word = SF_replace(word, "<objecttype>", m_objectType);
    if (ContainsNoCase(word, "<currentregion>")) word = SF_replace(word, "<currentregion>", m_currentRegion);
    if (ContainsNoCase(word, "<currentstate>"))
        word = SF_replace(word, "<currentstate>", CurrentState());
    else if (ContainsNoCase(word, "<currentrootstate>"))
        word = SF_replace(word, "<currentrootstate>", RootStateName());
    if (ContainsNoCase(word, "<incrementstate>")) word = SF_replace(word, "<incrementstate>", IncrementStateName());
}

// Only the second word has its tokens replaced, and words after it are ignored. An empty
// statement, or an unknown verb, makes verification fail and otherwise does nothing.
void GenericObject::Interpret(const std::string& statement, bool verifyMode, bool& isValid) {
    auto words = SplitNonEmpty(statement, " ");
    if (words.empty()) {
        if (verifyMode) isValid = false;
        return;
    }
    if (words.size() >= 2) ReplaceTokens(words[1]);
    const std::string& verb = words[0];
    std::string arg = words.size() >= 2 ? words[1] : std::string();
    GameObject& self = Derived();

    if (EqualsNoCase(verb, "mtp")) {
        self.NotifyParent(arg, verifyMode, isValid);
    } else if (EqualsNoCase(verb, "change")) {
        if (verifyMode) isValid = StateVerifies(arg);
        else self.ProcessState(arg);
    } else if (EqualsNoCase(verb, "runsound")) {
        // The state is known only in play, so a sound with a puzzle-state token is valid when the
        // question sound list is loaded.
        if (verifyMode && ContainsNoCase(arg, "<puzzlestate>")) {
            // The state is known only in play; the sound needs the question sound list.
            isValid = m_runtime.questionLists && m_runtime.questionLists->questionSounds.loaded;
        } else if (verifyMode) {
            auto sound = QuerySoundState(arg);
            // "nothing" is valid; any other sound state must exist, and its file must exist among
            // the content files.
            isValid = EqualsNoCase(arg, "nothing") ||
                      (sound && m_runtime.files && m_runtime.files->ContentFileExists(sound->Sound()));
        } else if (ContainsNoCase(arg, "<puzzlestate>")) {
            const PuzzlePieceMemento* piece = self.PuzzlePieceInfo();
            PlayPuzzleStateSound(m_runtime, piece ? piece->m_strState : std::string(), m_objectName);
        } else {
            SwitchSound(arg);
        }
    } else if (EqualsNoCase(verb, "runstate")) {
        if (verifyMode) isValid = StateVerifies(arg);
        else RunState(arg);
    } else if (ContainsNoCase(verb, "showtype")) {
        // The whole original statement, with no token replaced, goes to HandleMessage. It acts
        // even while verifying, and its validity result is thrown away.
        bool ignored = false;
        self.HandleMessage(statement, nullptr, false, ignored);
    } else if (verifyMode) {
        isValid = false;
    }
}
