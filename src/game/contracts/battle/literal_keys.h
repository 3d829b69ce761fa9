#pragma once

#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

/// The tags that battle code looks for.
struct Tag {
    NESTED_ENUM(Key, Player, Friend, Enemy, CritZone, OutOfMapWarningCollider, OutOfMapCollider);

    static std::string Name(Key key);
    static bool CompareTag(const SceneObject& object, Key key);
};

/// The layers that battle code builds masks from. The keys are not the layers' numbers.
struct Layer {
    NESTED_ENUM(Key, Default, Player, Friend, Enemy, Bonus, Terrain, Water, ParallelWorld, TankBumper, OutOfMap, IgnoreRaycast);

    static std::string Name(Key key);
    static int Index(Key key) { return LayerIndex(Name(key)); }
    static LayerMask Mask(std::initializer_list<Key> keys);
    /// The layers of the bots of the local player's team and of the other.
    static LayerMask BotsCommonMask() { return LayerMask::Of({"Bot1", "Bot2"}); }
};

}  // namespace Orv
