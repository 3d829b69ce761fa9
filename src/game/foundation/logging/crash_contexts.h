#pragma once

#include "game/foundation/prelude.h"

/// What a crash report says about where it comes from. Whatever the machine does not tell is left out.
namespace Tamric::Logger {

Engine::Json GpuContext();
Engine::Json AppContext();
/// The name, version and kernel are empty for a description of an unknown form.
Engine::Json OsContext(const std::string& rawDescription);
Engine::Json DeviceContext(glm::ivec2 screenSize);

}  // namespace Tamric::Logger
