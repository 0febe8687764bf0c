/*
 * Holds the workings every effect kind shares. Begin sizes the particle and vertex lists and runs
 * the kind's placing hooks. TimeStep turns clock milliseconds into 100 ms units. Render hands the
 * first N vertices, filled by the kind's update, to the renderer.
 */
#include "effects/EffectSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/TimerService.h"

void EffectSystem::Begin() {
    // A ParticleCounts of 50 gives 51 particles; a negative count gives one.
    int count = std::max(0, ParticleCounts) + 1;
    m_particles.assign(size_t(count), Particle{});
    m_vertices.assign(size_t(count), PointSprite{0, 0, 0});
    m_deadCount = 0;
    BeforePlacing();
    for (int i = 0; i < count; ++i) Reset(i);
    AfterPlacing();
    m_lastUpdate = m_context.clock ? m_context.clock->NowMs() : 0;
}

float EffectSystem::TimeStep(float multiplier) {
    std::int64_t now = m_context.clock ? m_context.clock->NowMs() : m_lastUpdate;
    // 250 ms at multiplier 2 gives 2.5 * 2 = 5 units. Without a clock, now equals the last update
    // and the step is 0.
    float t = float(now - m_lastUpdate) / 100.0f * multiplier;
    m_lastUpdate = now;
    return t;
}

void EffectSystem::SpiralPlace(int i, float& x, float& y) {
    if (i == 0) m_divisor += 10;
    // The radius atan(i % 3) is 0, about 0.785 or about 1.107 pixels, and the angle is i / D
    // radians.
    float a = std::atan(float(i % 3));
    x = m_x + a * std::cos(float(i) / m_divisor);
    y = m_y + a * std::sin(float(i) / m_divisor);
}

float EffectSystem::Rnd() {
    if (m_ownRandom) return float(m_ownRandom->Next());
    return m_context.random ? float(m_context.random->Next()) : 0.5f;
}

void EffectSystem::ResetBrightColour(Particle& p, float decay) {
    float r = 0.1f + 0.9f * Rnd();
    float g = 0.1f + 0.9f * Rnd();
    float b = Rnd();
    p.ResetColor(r, g, b, 1.0f, decay);
}

ARGB EffectSystem::ColourOf(const Particle& p) {
    auto byte = [](float v) { return ARGB(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (byte(p.sngA) << 24) | (byte(p.sngR) << 16) | (byte(p.sngG) << 8) | byte(p.sngB);
}

void EffectSystem::Render() {
    if (!AlwaysDraws() && m_deadCount > N()) return;
    Renderer* renderer = m_context.renderer;
    Picture* texture = m_context.textures ? m_context.textures->Get(Texture()) : nullptr;
    if (!renderer || !texture || N() <= 0) return;
    size_t drawn = std::min(size_t(N()), m_vertices.size());
    renderer->DrawPointSprites(*texture, std::span<const PointSprite>(m_vertices.data(), drawn), kPointSize);
}
