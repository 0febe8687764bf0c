/*
 * Routes a mini-game's messages by substring, case ignored. Score values go down to its "menu"
 * children. Any message containing "done", "won" or "lost" goes up to the parent unchanged. Every
 * other message takes the generic path.
 */
#include "objects/types/SubgameObject.h"

#include "shell/StringProcedures.h"

void SubgameObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    if (ContainsNoCase(message, "scorevalue")) {
        Inner().NotifyChild(message, "menu");
        return;
    }
    if (ContainsNoCase(message, "done") || ContainsNoCase(message, "won") || ContainsNoCase(message, "lost")) {
        Inner().NotifyParent(message, verifyMode, isValid);
        return;
    }
    ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
}
