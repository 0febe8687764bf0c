/*
 * Sends a patient on after its hurt state ends, by difficulty. Any difficulty other than "Easy"
 * (case ignored) resets the patient and tells the doctor to start over. "Easy" tells the doctor to
 * try again and puts the patient back in returnState.
 */
#include "objects/PatientRules.h"

#include "objects/GenericObject.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
bool StartOverAlsoResetsInvention(int edition) { return edition == 3 || edition == 4 || edition == 5 || edition == 9; }
}  // namespace

void ReturnFromOwwwState(GenericObject& patient, const std::string& returnState) {
    const Settings& settings = patient.GetRuntime().settings;
    GameObject& self = patient.Derived();
    bool ignored = false;
    if (!EqualsNoCase(settings.difficulty, "Easy")) {
        self.ProcessState("default");
        self.NotifyParent("toobj_doctor_runstate_startover", false, ignored);
        // Only the editions listed in StartOverAlsoResetsInvention also send the invention reset
        // message.
        if (StartOverAlsoResetsInvention(settings.edition))
            self.NotifyParent("totype_invention_changestate_default", false, ignored);
        return;
    }
    self.NotifyParent("toobj_doctor_runstate_tryagain", false, ignored);
    self.ProcessState(returnState);
}
