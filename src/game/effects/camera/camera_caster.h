#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
}

namespace Orv {

/// Keeps a camera from passing through things.
struct CameraCaster {
    void Describe(Fields& fields);
    /// The point between `startPoint` and the camera that is level with what a sphere meets; none when the way is free.
    std::optional<Vec3> Cast(Physics& physics, Vec3 startPoint, Vec3 direction, float distance, bool spectator) const;

    LayerMask mask;
    LayerMask spectatorMask;
    float radius = 1;               ///< Metres.
    Handle<SceneObject> transform;  ///< The camera.
};

}  // namespace Orv
