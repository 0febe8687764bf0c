#pragma once
// The effects a "specialeffect" message starts on an object. The argument names the effect
// (tested with contains, in a fixed order); "randomeffect" draws one of the nine at random.
// Each effect has 100 particles and is placed around the object's rectangle.
#include <string>

#include "effects/EffectList.h"

struct EffectArea {
    float x = 0, y = 0, w = 0, h = 0;  // the object's xpos, ypos, width and height
};

// Starts the effects on the list and returns how many began (0 for an argument that names none).
int StartSpecialEffect(EffectList& list, const std::string& argument, const EffectArea& area,
                       const EffectContext& context);
