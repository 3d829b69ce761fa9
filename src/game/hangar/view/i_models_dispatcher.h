#pragma once

#include "game/hangar/view/model_load_handle.h"

namespace Orv {

class Model;

/// Shows the model that the hangar's screens are about: a unit with its weapon, a weapon with its attachments, or an item.
class IModelsDispatcher : public virtual Object {
public:
    /// A unit has come on show.
    virtual Signal<>& OnModelLoaded() = 0;
    /// -1 when no model of the type is shown.
    virtual int GetSelectedUnitID(ModelType type) const = 0;
    /// Null when no unit is shown.
    virtual Model* CurrentUnitModel() const = 0;
    /// The turntable of what is shown.
    virtual SceneObject& RotatableTransform() const = 0;
    virtual ModelType CurrentType() const = 0;
    /// The weapon or item that was framed last; null before the first.
    virtual SceneObject* CurrentShopEquipmentTransform() const = 0;
    /// Moves what is framed to the left by that share of the view's width, from where it was framed; 0 puts it back.
    virtual void ShiftEquipment(float share) = 0;
};

}  // namespace Orv
