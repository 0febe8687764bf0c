#pragma once
// Opens a web page or a "mailto:" address with the desktop's own program (xdg-open).
#include <string>

// Starts xdg-open on the address and does not wait for it. False when there is no xdg-open
// or it could not be started.
bool OpenAddress(const std::string& address);
