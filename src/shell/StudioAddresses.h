#pragma once
// Where players and parents reach the studio: shown in the launcher, the loading window and the
// display failure messages.
inline constexpr const char* kMakerName = "Buildaroo Studio";
inline constexpr const char* kMakerWebPage = "https://www.buildaroo.example/";
inline constexpr const char* kProductWebPage = "https://www.buildaroo.example/mediko/";
inline constexpr const char* kSupportAddress = "support@buildaroo.example";
