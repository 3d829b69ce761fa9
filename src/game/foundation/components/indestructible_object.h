#pragma once

#include "engine/scene/world.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The first of a run keeps its object across scenes; any later one destroys its own.
class IndestructibleObject final : public Component {
    /// Kept by the world.
    struct Record {
        bool isInstantiated = false;
    };

    void OnCreated() override {
        // Runs in scenes without services too, where Inject is not called, so the world is the scene's own.
        World& world = GetWorld();
        if (std::exchange(world.Get<Record>().isInstantiated, true)) return Owner().Destroy();
        world.KeepAcrossScenes(Owner());
    }
};

}  // namespace Orv
