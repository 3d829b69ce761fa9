#pragma once

#include "engine/inject/scene_context.h"

namespace Orv {

/// Declares the services that live as long as a battle scene is loaded.
class BattleInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& services) override;
};

}  // namespace Orv
