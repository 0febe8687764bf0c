#pragma once
// The one random source of the program: uniform numbers in [0, 1). Seeded from the clock at
// start-up; tests seed it to replay a game exactly.
#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : m_engine(seed) {}
    void Seed(std::uint32_t seed) { m_engine.seed(seed); }
    void SeedFromClock();
    // Uniform in [0, 1).
    double Next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937 m_engine;
};
