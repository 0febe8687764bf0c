/*
 * Case-insensitive string helpers plus number parsing, rounding and trimming. Every comparison
 * lowers bytes one at a time through std::tolower, so only single-byte letters fold. The SF_
 * functions built on FindNoCase act on the first occurrence of their pattern and leave the text
 * unchanged when the pattern is missing or empty.
 */
#include "shell/StringProcedures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
// The unsigned char cast keeps bytes above 127 in the range std::tolower accepts.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

size_t FindNoCase(std::string_view text, std::string_view find, size_t from) {
    // An empty pattern matches at from itself, as long as from lies inside the text or at its end.
    if (find.empty()) return from <= text.size() ? from : std::string_view::npos;
    if (find.size() > text.size()) return std::string_view::npos;
    for (size_t i = from; i + find.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < find.size() && Lower(text[i + k]) == Lower(find[k])) ++k;
        if (k == find.size()) return i;
    }
    return std::string_view::npos;
}

bool ContainsNoCase(std::string_view text, std::string_view find) {
    return FindNoCase(text, find) != std::string_view::npos;
}

bool SF_isNothing(std::string_view text) { return text.empty(); }

// Returns the 1-based start of the last match, or 0: for "a/b/c" and "/" the scan starts at index
// 4, meets the slash at index 3 and gives 4.
int SF_InstrRev(std::string_view text, std::string_view find) {
    if (find.empty() || find.size() > text.size()) return 0;
    if (EqualsNoCase(text, find)) return 1;
    for (size_t i = text.size() - find.size() + 1; i-- > 0;) {
        if (EqualsNoCase(text.substr(i, find.size()), find)) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string SF_splitLeft(std::string_view text, std::string_view find) {
    if (find.empty()) return std::string(text);
    size_t at = FindNoCase(text, find);
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at));
}

std::string SF_splitRight(std::string_view text, std::string_view find) {
    if (find.empty()) return std::string(text);
    size_t at = FindNoCase(text, find);
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(at + find.size()));
}

std::string SF_remove(std::string_view text, std::string_view find) {
    if (find.empty()) return std::string(text);
    size_t at = FindNoCase(text, find);
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at)) + std::string(text.substr(at + find.size()));
}

std::string SF_replace(std::string_view text, std::string_view find, std::string_view replacement) {
    // A replacement equal to the pattern ignoring case changes nothing, so replacing "abc" with
    // "ABC" leaves the text as it was.
    if (find.empty() || EqualsNoCase(find, replacement)) return std::string(text);
    size_t at = FindNoCase(text, find);
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at)) + std::string(replacement) + std::string(text.substr(at + find.size()));
}

// Empty pieces are dropped, and a limit of 0 or less means no limit: "a,,b,c" split on "," gives
// a, b and c, while with limit 2 it gives "a" and "b,c".
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view delimiter, int limit) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (delimiter.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t pos = 0;
    while (pos <= text.size()) {
        if (limit >= 0 && static_cast<int>(out.size()) == limit - 1) {
            // The last allowed piece keeps the rest, without leading delimiters.
            while (text.compare(pos, delimiter.size(), delimiter) == 0) pos += delimiter.size();
            if (pos < text.size()) out.emplace_back(text.substr(pos));
            break;
        }
        size_t at = text.find(delimiter, pos);
        if (at == std::string_view::npos) at = text.size();
        if (at > pos) out.emplace_back(text.substr(pos, at - pos));
        if (at == text.size()) break;
        pos = at + delimiter.size();
    }
    return out;
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string s(text);
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    size_t e = s.find_last_not_of(" \t");
    s = s.substr(b, e - b + 1);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // Rejects anything after the number and infinite or NaN results, so "12px" and "inf" give
    // nullopt, while " 12.5 " gives 12.5.
    if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

int RoundToInt16(double value) {
    double r = std::nearbyint(value);  // the default rounding mode rounds halves to even
    // Under the default rounding mode 2.5 rounds to 2 and 3.5 to 4, and 40000 clamps to 32767.
    return static_cast<int>(std::clamp(r, -32768.0, 32767.0));
}

std::string TrimRight(std::string_view text) {
    // Only spaces and tabs are trimmed; other whitespace, such as a carriage return, stays.
    size_t e = text.find_last_not_of(" \t");
    return e == std::string_view::npos ? std::string() : std::string(text.substr(0, e + 1));
}
