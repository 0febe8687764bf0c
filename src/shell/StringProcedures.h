#pragma once
// Case-insensitive text procedures shared by every loader and by the script interpreter.
// Positions are 1-based where a position is returned, 0 meaning "not found".
#include <string>
#include <string_view>
#include <vector>

std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// 0-based index of the first case-insensitive occurrence of find in text, or npos.
size_t FindNoCase(std::string_view text, std::string_view find, size_t from = 0);
bool ContainsNoCase(std::string_view text, std::string_view find);

bool SF_isNothing(std::string_view text);
int SF_InstrRev(std::string_view text, std::string_view find);
std::string SF_splitLeft(std::string_view text, std::string_view find);
std::string SF_splitRight(std::string_view text, std::string_view find);
std::string SF_remove(std::string_view text, std::string_view find);
std::string SF_replace(std::string_view text, std::string_view find, std::string_view replacement);

// Splits at every delimiter and drops empty pieces. limit < 0 means no limit; with a limit the
// last piece keeps the rest of the text.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view delimiter, int limit = -1);

// Parsing numbers the way content files write them. Text that is not a number yields nullopt;
// the callers report it with the file and line.
#include <optional>
std::optional<double> ParseNumber(std::string_view text);
// Round to nearest, halves to even, clamped into the 16-bit signed range.
int RoundToInt16(double value);
std::string TrimRight(std::string_view text);
