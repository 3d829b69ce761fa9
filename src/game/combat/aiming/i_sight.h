#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// A unit's crosshair, as the battle screens draw it.
class ISight : public virtual Object {
public:
    /// The aimed point, in the world.
    virtual Vec3 Position() const = 0;
    virtual float Percent() const = 0;
    virtual Color ColorSight() const = 0;
    /// In the screen's units.
    virtual float SizeCrosshair() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool isVisible) = 0;
};

}  // namespace Orv
