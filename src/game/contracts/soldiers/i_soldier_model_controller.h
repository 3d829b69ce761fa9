#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Engine {
class SceneObject;
}

namespace Orv {

/// Which of a soldier's two models is drawn: the arms that its player sees, or the body that everybody else does.
ENUM(ModelLookModeType, FirstLook, ThirdLook);

/// A soldier's two models and the objects that its view turns about.
class ISoldierModelController : public virtual Object {
public:
    virtual ModelLookModeType ModelLookMode() const = 0;
    virtual void SetModelLookMode(ModelLookModeType mode) = 0;
    /// Where the model that is shown holds its weapon.
    virtual SceneObject& WeaponRoot() const = 0;
    /// What the first-person camera follows.
    virtual SceneObject& FirstLookTransform() const = 0;
    /// The eye: it pitches with the view and sinks in a crouch.
    virtual SceneObject& FirstLookRoot() const = 0;
    /// The pivot that carries the view's pitch.
    virtual SceneObject& VerticalRotationTransform() const = 0;
    /// Of the body, as it stood at the spawn.
    virtual Bounds BoundsModel() const = 0;
};

}  // namespace Orv
