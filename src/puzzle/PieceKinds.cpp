/*
 * Sorts a piece's kind string into classes without regard to case. Movers are found by "matter" or
 * "light" anywhere in the kind, and filters and factories by their word anywhere in it. Every
 * other kind must equal one of a fixed list of names. LayerBefore cuts off the text in front of
 * such a word to name the layer.
 */
#include "puzzle/PieceKinds.h"

#include "shell/StringProcedures.h"

namespace puzzle {

namespace {
// These names are compared whole, not as substrings. Movers, filters and factories are matched by
// substring before this list is searched.
constexpr std::string_view kNamedKinds[] = {
    "lpipe", "reverselpipe", "spipe", "leftmirror", "rightmirror",
    "solidtoliquidpipe", "liquidtogaspipe", "gastoliquidpipe", "liquidtosolidpipe",
    "solidobstacle", "solidliquidobstacle", "allobstacle", "obstacle", "obstaclerock",
    "BlueBlocker", "YellowBlocker", "RedBlocker", "AllBlocker",
    "BlueAdder", "BlueSubtractor", "YellowAdder", "YellowSubtractor", "RedAdder", "RedSubtractor",
    "goal"};
}  // namespace

// This is a substring test, so "bluematter" and "lightfilter" both count as movers.
bool IsMover(std::string_view kind) { return ContainsNoCase(kind, "matter") || ContainsNoCase(kind, "light"); }

bool ActsOnNothing(std::string_view kind) {
    // "lightfilter" is a mover, but it still acts on what touches it because it is also a filter.
    return IsMover(kind) && !ContainsNoCase(kind, "filter") && !ContainsNoCase(kind, "factory");
}

bool IsKnownKind(std::string_view kind) {
    if (IsMover(kind) || ContainsNoCase(kind, "filter") || ContainsNoCase(kind, "factory")) return true;
    for (std::string_view k : kNamedKinds)
        if (EqualsNoCase(kind, k)) return true;
    return false;
}

// Only the first occurrence counts. For "bluefilter" and "filter", the word is found at 4 and
// "blue" is returned. A kind that begins with the word also gives empty text, the same as a kind
// without it.
std::string LayerBefore(std::string_view kind, std::string_view word) {
    size_t at = FindNoCase(kind, word);
    if (at == std::string_view::npos) return {};
    return std::string(kind.substr(0, at));
}

}  // namespace puzzle
