#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class CharacterController;
class Curve;
class SceneObject;
}  // namespace Engine

namespace Orv {

class IDamageZoneController;
class ISoldierModelController;

/// What a unit's template says about it.
class IUnitOptions : public virtual Object {
public:
    virtual int ID() const = 0;
    virtual Orv::UnitClass UnitClass() const = 0;
    virtual SceneObject& Body() const = 0;
    /// Where the unit's marker is anchored.
    virtual SceneObject& IndicatorPoint() const = 0;
    virtual Engine::CharacterController& CharacterController() const = 0;
    virtual ISoldierModelController& ModelController() const = 0;
    virtual IDamageZoneController& DamageZoneController() const = 0;
    /// The share of the hit points lost on landing, by the share of the greatest falling speed.
    virtual const Curve& FallingDamage() const = 0;
};

}  // namespace Orv
