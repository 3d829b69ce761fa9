#pragma once

#include "engine/scene/world.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The first of a run keeps its object across scenes; any later one destroys its own.
class IndestructibleObject final : public Component {
    /// Kept by the running world.
    struct Record {
        bool isInstantiated = false;
    };

    void OnCreated() override {
        if (std::exchange(System<Record>().isInstantiated, true)) return Owner().Destroy();
        World::Current().KeepAcrossScenes(Owner());
    }
};

}  // namespace Orv
