/*
 * Starts named particle effects. StartSpecialEffect picks a mode only for "randomeffect" and walks
 * the row table in order. The first row whose name the argument contains, or whose mode matches,
 * creates one effect per place given by Places. Each effect gets 100 particles, is moved there,
 * begun and handed to the list.
 */
#include "effects/SpecialEffects.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "effects/FireworksEffects.h"
#include "effects/MovingEffects.h"
#include "effects/SwirlEffects.h"
#include "shell/StringProcedures.h"

namespace {

// Every effect started here gets this count, set before Begin.
constexpr int kParticles = 100;

using Make = std::function<std::unique_ptr<EffectSystem>(const EffectContext&)>;

// Lets a row hold the construction of any EffectSystem kind as a Make.
template <typename Kind>
std::unique_ptr<EffectSystem> MakeKind(const EffectContext& context) {
    return std::make_unique<Kind>(context);
}

struct Row {
    const char* name;  // the argument contains it
    int mode;          // or the random mode is this
    Make make;
    int places;        // 1: centre; 3: and up-left, up-right; 5: and down-left, down-right; 0: the traveller's place
};

// Built once on the first call and shared after that.
const std::vector<Row>& Rows() {
    // In this order: the names that end in 3 or 5 are caught by the shorter ones before them
    // and are reached only through the random modes.
    static const std::vector<Row> rows = {
        {"sparkles", 1, MakeKind<colGalaxy2>, 1},
        {"traveler", 2, MakeKind<colTraveler>, 0},
        {"flowerfireworks", 3, MakeKind<colFlowerFireworks>, 1},
        {"flowerfireworks3", 4, MakeKind<colFlowerFireworks>, 3},
        {"flowerfireworks5", 5, MakeKind<colFlowerFireworks>, 5},
        {"fireworks", 6, MakeKind<colFireworks>, 1},
        {"randomexplosion", 7, MakeKind<colRandomExplosion>, 1},
        {"randomexplosion3", 8, MakeKind<colRandomExplosion>, 3},
        {"randomexplosion5", 9, MakeKind<colRandomExplosion>, 5},
    };
    return rows;
}

// Positions around the object's rectangle. For example, with a = {100, 50, 40, 20} the centre is
// (120, 60), up-left (80, 40), up-right (160, 40), down-left (40, 80) and down-right (160, 80).
std::vector<std::pair<float, float>> Places(int places, const EffectArea& a) {
    // The traveller ignores the area: it starts at a fixed point.
    if (places == 0) return {{0.0f, 300.0f}};
    std::vector<std::pair<float, float>> out = {{a.x + a.w / 2, a.y + a.h / 2}};
    if (places >= 3) {
        out.push_back({a.x - a.w / 2, a.y - a.h / 2});
        out.push_back({a.x + 1.5f * a.w, a.y - a.h / 2});
    }
    if (places >= 5) {
        out.push_back({a.x - 1.5f * a.w, a.y + 1.5f * a.h});
        out.push_back({a.x + 1.5f * a.w, a.y + 1.5f * a.h});
    }
    return out;
}

}  // namespace

int StartSpecialEffect(EffectList& list, const std::string& argument, const EffectArea& area,
                       const EffectContext& context) {
    // Mode 0 matches no row (their modes run 1 to 9), so unless the argument is "randomeffect"
    // only a name can select a row.
    int mode = 0;
    if (EqualsNoCase(argument, "randomeffect")) {
        // With no random source r is 0, which ends as mode 1.
        double r = context.random ? context.random->Next() : 0.0;
        // For example, r = 0.5 gives 4.5, which rounds to 4 (flowerfireworks3); any r*9 up to 0.5
        // rounds to 0 and is lifted to 1, so sparkles comes up most often.
        mode = int(std::nearbyint(r * 9));  // halves to even
        if (mode == 0) mode = 1;
    }
    for (const Row& row : Rows()) {
        if (!ContainsNoCase(argument, row.name) && mode != row.mode) continue;
        int started = 0;
        for (auto [x, y] : Places(row.places, area)) {
            std::unique_ptr<EffectSystem> effect = row.make(context);
            effect->ParticleCounts = kParticles;
            effect->ReLocate(x, y);
            effect->Begin();
            list.Add(std::move(effect));
            ++started;
        }
        // Only the first matching row starts anything: it returns 1, 3 or 5 effects, or 1 for the
        // traveller.
        return started;
    }
    return 0;
}
