#include "effects/EffectList.h"

void EffectList::Add(std::unique_ptr<EffectSystem> effect, bool markActive) {
    if (!effect) return;
    m_effects.push_back(std::move(effect));
    if (markActive) m_active = true;
}

void EffectList::Pass() {
    if (!m_active) return;
    // Neither updating nor drawing reaches back into the game, so the list cannot change under us.
    size_t kept = 0;
    for (size_t i = 0; i < m_effects.size(); ++i) {
        std::unique_ptr<EffectSystem>& effect = m_effects[i];
        if (effect->Update()) {
            effect.reset();  // finished: its particles go with it
            continue;
        }
        effect->Render();
        m_effects[kept++] = std::move(effect);
    }
    m_effects.resize(kept);
    if (m_effects.empty()) m_active = false;
}
