#pragma once
// What a patient does when a run state whose name contains "-owww" ends (the child's treatment
// hurt): above the easiest difficulty it starts over from "default" and tells the doctor to start
// over; at "Easy" the doctor says try again and the patient returns to where it was.
#include <string>

class GenericObject;

void ReturnFromOwwwState(GenericObject& patient, const std::string& returnState);
