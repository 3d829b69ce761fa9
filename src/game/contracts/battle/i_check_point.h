#pragma once

#include "game/contracts/vehicles/i_indicator.h"

namespace Orv {

/// A place on the map that the player is led to.
class ICheckPoint : public virtual IIndicator {
public:
    /// Points are visited in the order of their ids.
    virtual int ID() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual void SetActive(bool isActive) = 0;
    /// Shows that it has been reached.
    virtual void Apply() = 0;
    /// Whether the position lies inside it.
    virtual bool Check(const Vec3& position) const = 0;
};

}  // namespace Orv
