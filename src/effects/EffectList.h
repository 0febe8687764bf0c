#pragma once
// The effects running on one owner (a game object, a puzzle board) and the flag that they run.
// The effect pass updates each effect in order, drops those that report finished (freeing their
// particles) and draws the others.
#include <memory>
#include <vector>

#include "effects/EffectSystem.h"

class EffectList {
public:
    // Appends an effect that has begun; markActive sets the flag that makes the pass run.
    void Add(std::unique_ptr<EffectSystem> effect, bool markActive = true);
    // One effect pass: nothing while the flag is clear. The flag clears once the list is empty.
    void Pass();

    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    size_t Count() const { return m_effects.size(); }
    const EffectSystem& At(size_t i) const { return *m_effects[i]; }
    // Drops every effect (the owner is released).
    void Clear() {
        m_effects.clear();
        m_active = false;
    }

private:
    std::vector<std::unique_ptr<EffectSystem>> m_effects;
    bool m_active = false;
};
