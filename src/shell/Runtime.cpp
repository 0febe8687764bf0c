#include "shell/Runtime.h"

#include "diagnostics/EventLog.h"

// Registries is completed by the factory's translation units; the destructor lives in
// shell/Registries.cpp once it exists, so keep Runtime's members destructible here.
Runtime::Runtime() = default;

#include "shell/Registries.h"

Runtime::~Runtime() = default;
