#pragma once

#include "engine/scene/layers.h"
#include "game/contracts/game_data/clamper.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// How a vehicle's camera looks at the world.
ENUM(CameraState, None, Default, Zoom);

/// What belongs to one camera state.
struct CameraStateSettings {
    void Describe(Fields& fields);

    std::string name = "Default";
    CameraState state = CameraState::Default;
    Vec2 controlSensitivity{75, 50};
    float fov = 60;  ///< Vertical, in degrees.
    LayerMask mask;
    float defaultRoll = 7;  ///< Degrees.
};

/// How the zoomed view moves.
struct ZoomSettings {
    void Describe(Fields& fields);

    float moveSpeed = 500;                     ///< In the zoom's own units a second; no camera reads the zoom settings yet.
    float fovChangeSpeed = 250;                ///< Degrees of field of view a second.
    float turretIndicationSqrDistance = 2000;  ///< Square metres.
    float power = 1000;                        ///< In the zoom's own units.
    Clamper constraints{-12, -5, -4};
};

}  // namespace Orv
