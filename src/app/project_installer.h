#pragma once

#include "engine/inject/container.h"

namespace Orv {

/// Declares the services that live as long as the game runs.
struct ProjectInstaller {
    static void InstallBindings(Engine::Container& services);
};

}  // namespace Orv
