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
        // Runs in scenes without services too; the record is the running world's.
        if (std::exchange(System<Record>().isInstantiated, true)) return Owner().Destroy();
        // Runs in scenes without services too, where Inject is not called.
        World::Current().KeepAcrossScenes(Owner());
    }
};

}  // namespace Orv
