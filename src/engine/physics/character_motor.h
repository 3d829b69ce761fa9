#pragma once

#include <span>

#include "engine/physics/solid.h"

namespace Engine {

/// What a character can walk on.
struct WalkLimits {
    float stepHeight = 0.35f;  ///< Metres.
    float slopeLimit = 50;     ///< Degrees; anything steeper is a wall.
};

/// How a move ended.
struct MoveOutcome {
    Vec3 moved;
    bool isGrounded = false;
};

/// The gap, in metres, that a character keeps from everything.
inline constexpr float kCharacterSkin = 0.01f;

/// Collide-and-slide for an upright capsule: out of any overlap, then up, across and down. Walkable ground stops the way down
/// dead, so a character never slides on it however hard it is pressed.
MoveOutcome MoveCharacter(std::span<const Solid> obstacles, const CapsuleSolid& capsule, Vec3 displacement,
                          const WalkLimits& limits, bool wasGrounded);

}  // namespace Engine
