#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A point for a camera to look at, and one for it to orbit.
struct CamLookPoint {
    Handle<SceneObject> lookPoint;
    Handle<SceneObject> pivot;

    void Describe(Fields& fields) {
        fields.Required("lookPoint", lookPoint);
        fields.Required("pivot", pivot);
    }
};

}  // namespace Orv
