#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
}

namespace Orv {

/// Finds out what a soldier stands on, so that its steps sound right.
class GroundTypeDetector {
public:
    /// `feet` is the point that the ground is probed from; `defaultMaterial` stands in for ground that names none.
    GroundTypeDetector(Physics& physics, SceneObject& feet, std::string defaultMaterial);

    /// Nothing in the air.
    std::optional<std::string> TryGetGroundMaterial() const;

private:
    Physics* m_physics;
    Handle<SceneObject> m_feet;
    std::string m_defaultMaterial;
    LayerMask m_layers;
};

}  // namespace Orv
