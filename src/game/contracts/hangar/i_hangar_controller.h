#pragma once

#include "engine/core/object.h"

namespace Orv {

/// The component that runs the hangar's scene.
class IHangarController : public virtual Engine::Object {
public:
    /// Models show their flat shadows whatever the quality level.
    virtual bool ForceShadowPlaneShow() const = 0;
};

}  // namespace Orv
