#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// What struck a surface.
ENUM(HitType, None, BulletSmall, BulletMedium, BulletHeavy, Explosion, Melee);

/// The role of an effect or sound on a unit; `EffectRequest` starts and stops them.
ENUM(EffectTarget, None, Shot, Hit, Death, Engine, Movement, Impact, HitPoints, Collision, Reloading, Burning, EngineSmoke,
     Permanent, MovementBackward);

/// The variants in which an effect can come.
ENUM(FXQuality, Common, Low, Medium, High);

}  // namespace Orv
