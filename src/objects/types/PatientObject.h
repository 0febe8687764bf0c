#pragma once
// Forwards everything to the generic object. Patients and the doctor behave differently by their
// type and name, which the generic object itself looks at (return from "-owww" states, the
// doctor's sounds while off and its run states).
#include "objects/ForwardingObject.h"

class PatientObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
};
