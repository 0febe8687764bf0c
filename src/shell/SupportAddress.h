#pragma once
// Where players write when something goes wrong; named by the display set-up warnings and the
// launcher. Kept in one place so every message gives the same address.
inline constexpr const char* kSupportEmail = "support@buildaroo.example";
