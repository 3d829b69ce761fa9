#pragma once

#include "engine/inject/scene_context.h"

namespace Orv {

/// Declares the services that live as long as a hangar scene is loaded.
class HangarInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& services) override;
};

}  // namespace Orv
