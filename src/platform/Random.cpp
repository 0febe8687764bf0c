/*
 * Seeds the engine from the wall clock's milliseconds, cut to 32 bits.
 */
#include "platform/Random.h"

#include <chrono>

void Random::SeedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}
