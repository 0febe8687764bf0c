/*
 * Sends score-value messages (case ignored) to the children of type "scoring" and leaves every
 * other message to the generic handling.
 */
#include "objects/types/MenuObject.h"

#include "shell/StringProcedures.h"

void MenuObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    if (ContainsNoCase(message, "scorevalue")) {
        Inner().NotifyChild(message, "scoring");
        return;
    }
    ForwardingObject::HandleMessage(message, child, verifyMode, isValid);
}
