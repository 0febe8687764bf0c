#pragma once
// The role-model character as the launcher shows it: a game object built by the factory from
// its header file, animated on the program's timers and drawn off the screen into the
// launcher's see-through window.
#include <memory>
#include <string>

#include "launcher/RoleModelCharacter.h"

struct Runtime;

// The factory the launcher calls: nullptr when the character cannot be built (the launcher then
// draws its stand-in figure).
std::unique_ptr<RoleModelCharacter> MakeGameObjectCharacter(Runtime& runtime, const std::string& headerFullName);
