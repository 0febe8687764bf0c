#pragma once
// What a piece kind (its type string) is, without regard to case: a mover, one of the kinds the
// pair rules know, or the layer a filter takes off or a factory puts on.
#include <string>
#include <string_view>

namespace puzzle {

// Matter and light pieces: they move by their velocity on every tick.
bool IsMover(std::string_view kind);
// A kind that does nothing to a mover touching it: a mover that is not also a filter or factory.
bool ActsOnNothing(std::string_view kind);
// A kind the board can do something with (movers, steering, state pipes, obstacles, blockers,
// adders and subtractors, goals, filters and factories).
bool IsKnownKind(std::string_view kind);
// The text of the kind before "filter" / "factory" (for "bluefilter": "blue"); empty when the
// kind has no such word.
std::string LayerBefore(std::string_view kind, std::string_view word);

}  // namespace puzzle
