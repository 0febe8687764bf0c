#pragma once
// An effect system: a fixed number of particles placed when it begins, moved and faded on each
// update by the time that has passed, and drawn as one list of point sprites. Each kind of
// effect is one class derived from this one.
//
// ParticleCounts N: particles 0..N (N + 1 of them) are simulated, the first N are drawn.
#include <cstdint>
#include <optional>
#include <vector>

#include "effects/Particle.h"
#include "effects/ParticleTextures.h"
#include "platform/Random.h"
#include "render/Renderer.h"

class Clock;

// What an effect needs from the running program: where it draws, its textures, the clock (the
// one timer service's, so tests run it on the virtual clock) and the effects' random numbers
// (never the game's: effects must not change how a game plays).
struct EffectContext {
    Renderer* renderer = nullptr;
    const ParticleTextures* textures = nullptr;
    const Clock* clock = nullptr;
    Random* random = nullptr;
};

class EffectSystem {
public:
    explicit EffectSystem(const EffectContext& context) : m_context(context) {}
    virtual ~EffectSystem() = default;
    EffectSystem(const EffectSystem&) = delete;
    EffectSystem& operator=(const EffectSystem&) = delete;

    // Set before Begin.
    int ParticleCounts = 0;

    // Creates the particles and places each through Reset; the clock starts here.
    void Begin();
    // (Re)places particle i and gives it its colour.
    virtual void Reset(int i) = 0;
    // Moves and fades the particles by the time since the last update; true once no particle
    // is left alive (the kind decides; the wormhole never finishes).
    virtual bool Update() = 0;
    // Draws the first N particles as point sprites.
    void Render();
    // Sets the centre.
    void ReLocate(float x, float y) { m_x = x, m_y = y; }

    const std::vector<Particle>& Particles() const { return m_particles; }
    const std::vector<PointSprite>& Vertices() const { return m_vertices; }
    int DeadCount() const { return m_deadCount; }
    virtual ParticleTexture Texture() const = 0;

    // The point size every particle is drawn at.
    static constexpr float kPointSize = 10.0f;

protected:
    // Run by Begin before the particles are placed (re-seeding, a texture drawn at random).
    virtual void BeforePlacing() {}
    virtual void AfterPlacing() {}
    // The kinds that keep drawing whatever their dead count says.
    virtual bool AlwaysDraws() const { return false; }

    // Time units since the last update (100 ms each, times multiplier); the update time moves on.
    float TimeStep(float multiplier);
    // Within 1.11 pixels of the centre, turning with i; D grows by 10 each time particle 0 is placed.
    void SpiralPlace(int i, float& x, float& y);
    // Particle i placed on the spiral with the given speed and a bright colour fading by decay.
    void ResetOnSpiral(int i, float xSpeed, float ySpeed, float decay) {
        float x, y;
        SpiralPlace(i, x, y);
        Particle& p = m_particles[size_t(i)];
        p.ResetIt(x, y, xSpeed, ySpeed, 0, 0, kPointSize);
        ResetBrightColour(p, decay);
    }
    // Moves every particle by t time units; a particle that has faded out is skipped (and counted
    // in the dead count when countDead), show(i, particle) places each living one. True once no
    // particle is alive.
    template <class Show>
    bool MoveLiving(float t, bool countDead, Show show) {
        bool alive = false;
        for (int i = 0; i < int(m_particles.size()); ++i) {
            Particle& p = m_particles[size_t(i)];
            p.UpdateParticle(t);
            if (!p.Alive()) {
                if (countDead) ++m_deadCount;
                continue;
            }
            alive = true;
            show(i, p);
        }
        return !alive;
    }
    // A uniform number in [0, 1) from the effect's own generator when it has one, else the game's.
    float Rnd();
    // The generator is the effect's own from now on, started from seed, so every effect of the
    // kind looks alike without disturbing the game's random numbers.
    void UseOwnRandom(std::uint32_t seed) { m_ownRandom.emplace(seed); }
    // (0.1 + 0.9 rnd, 0.1 + 0.9 rnd, rnd): the colour most kinds give their particles.
    void ResetBrightColour(Particle& p, float decay);
    // The particle's colour as a sprite colour.
    static ARGB ColourOf(const Particle& p);
    void ShowAt(int i, float x, float y) {
        m_vertices[size_t(i)].x = x, m_vertices[size_t(i)].y = y;
        m_vertices[size_t(i)].colour = ColourOf(m_particles[size_t(i)]);
    }
    int N() const { return ParticleCounts; }

    EffectContext m_context;
    std::vector<Particle> m_particles;
    std::vector<PointSprite> m_vertices;
    float m_x = 0, m_y = 0;             // the centre
    std::int64_t m_lastUpdate = 0;     // milliseconds
    float m_divisor = 0;               // D of the spiral placement
    int m_deadCount = 0;

private:
    std::optional<Random> m_ownRandom;
};
