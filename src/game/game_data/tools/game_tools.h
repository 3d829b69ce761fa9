#pragma once

#include <string>
#include <string_view>

#include "game/contracts/game_data/clamper.h"

namespace Engine {
class SceneObject;
}

namespace Orv {

namespace HelpTools {

/// The bundle's path within the running interface variant: "selvane/" and the bundle.
std::string GameBundle(std::string_view bundle);

}  // namespace HelpTools

namespace ExtensionMethods {

/// Slides the object along its local z by `speed` metres a second for this frame (at most a second of it), kept between the
/// constraint's bounds.
void MoveTransform(Engine::SceneObject& object, const Clamper& constraint, float speed);

}  // namespace ExtensionMethods
}  // namespace Orv
