#pragma once
// A question: a plain member of the object-type family. Every operation goes to the generic object
// unchanged, so a question is built entirely from content (states, scripts, children); the
// question entries that tie it to a puzzle and a pie menu are in widgets/QuestionLists.h.
#include "objects/ForwardingObject.h"

class QuestionObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
};
