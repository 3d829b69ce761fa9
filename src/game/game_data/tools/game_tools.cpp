/*
 * Prefixes bundle paths with the running variant's folder and slides scene objects between two
 * bounds.
 */
#include "game/game_data/tools/game_tools.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/game_data/i_game_data.h"

namespace Orv {
namespace {

/// Worked out once, as the variant cannot change while the game runs.
const std::string& CurrentGame() {
    static const std::string current = ToLower(EnumName(IGameData::CurInterface())) + "/";
    return current;
}

}  // namespace

std::string HelpTools::GameBundle(std::string_view bundle) {
    return CurrentGame() + std::string(bundle);
}

void ExtensionMethods::MoveTransform(Engine::SceneObject& object, const Clamper& constraint, float speed) {
    Vec3 position = object.LocalPosition();
    // Time is capped at 1, so at speed 3 a two-second frame moves 3. The upper bound applies last
    // and wins if the bounds cross.
    position.z = std::min(std::max(position.z + speed * Clamp01(Time::Delta()), constraint.Min()), constraint.Max());
    object.SetLocalPosition(position);
}

}  // namespace Orv
