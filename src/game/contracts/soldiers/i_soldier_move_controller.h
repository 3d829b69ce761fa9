#pragma once

#include <functional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// How a soldier moves. `Run` is ordinary movement; `Walk` is standing still, or moving while running is forbidden.
ENUM(SoldierMoveState, Walk, Sit, Run, Sprint, Slip, InAir, JumpOver);

/// Tests of which each forbids an action for as long as it is true.
using Restrictions = std::vector<std::function<bool()>>;

/// A soldier's movement. It runs only on the client that owns the soldier.
class ISoldierMoveController : public virtual Object {
public:
    virtual Restrictions& RunRestriction() = 0;
    virtual Restrictions& SprintRestriction() = 0;

    virtual Vec2 MoveAxis() const = 0;
    /// Degrees to turn late in this frame. Input sets them; aim assist and recoil add to them.
    virtual float RotationAxisX() const = 0;
    virtual float RotationAxisY() const = 0;
    virtual void SetRotationAxisX(float degrees) = 0;
    virtual void SetRotationAxisY(float degrees) = 0;
    /// The view's pitch in degrees, positive downwards.
    virtual float CurrentVerticalAngle() const = 0;

    virtual SoldierMoveState CurrentState() const = 0;
    virtual bool Running() const = 0;
    virtual bool Sprinting() const = 0;
    bool Grounded() const { return CurrentState() != SoldierMoveState::InAir; }
    bool Sitting() const { return CurrentState() == SoldierMoveState::Sit; }
    bool Slipping() const { return CurrentState() == SoldierMoveState::Slip; }
    /// Asks for a state, which may be refused.
    virtual void UpdateMoveState(SoldierMoveState newState) = 0;
};

}  // namespace Orv
