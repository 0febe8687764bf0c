#include "shell/Runtime.h"

#include "canvas/CanvasTables.h"
#include "diagnostics/EventLog.h"
#include "effects/ParticleTextures.h"

// Registries is completed by the factory's translation units; the destructor lives in
// shell/Registries.cpp once it exists, so keep Runtime's members destructible here.
Runtime::Runtime() = default;

#include "shell/Registries.h"

Runtime::~Runtime() {
    // Objects let go of their animation timers when they are destroyed; drop them while the
    // collections they touch still exist.
    globalCanvas.reset();
    registries.reset();
    canvasTables.reset();
}
