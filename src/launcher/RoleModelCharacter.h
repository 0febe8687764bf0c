#pragma once
// The animated character standing on the desktop beside the launcher. The program builds it from
// \Info\rolemodel\patientobj.txt with the object factory and hands it over behind this
// interface, so the launcher needs nothing of the object model.
#include <functional>
#include <memory>
#include <string>

#include "launcher/PixelImage.h"

struct Runtime;

class RoleModelCharacter {
public:
    virtual ~RoleModelCharacter() = default;
    // The window takes this size.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draws the current frame at (0, 0). The image comes filled with the key colour; whatever
    // stays in the key colour lets the desktop show through.
    virtual void Draw(PixelImage& into) = 0;
    // Turns the character off and releases it (final release); called once, before the game starts.
    virtual void TurnOff() = 0;
};

// Builds the character from its header file (app folder + content path) and turns it on;
// nullptr draws the stand-in figure instead.
using RoleModelFactory = std::function<std::unique_ptr<RoleModelCharacter>(Runtime&, const std::string& headerFullName)>;

inline constexpr const char* kRoleModelHeader = "\\Info\\rolemodel\\patientobj.txt";

// A friendly stand-in figure, drawn when no character is given: a space-suited child that
// waves now and then.
std::unique_ptr<RoleModelCharacter> MakeStandInCharacter();
