/*
 * Names the fields under which the camera's state and zoom settings are described, all of them
 * optional.
 */
#include "game/effects/camera/camera_settings.h"

#include "engine/assets/fields.h"

namespace Orv {

void CameraStateSettings::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("state", state);
    fields.Optional("controlSensitivity", controlSensitivity);
    fields.Optional("fov", fov);
    fields.Optional("mask", mask);
    fields.Optional("defaultRoll", defaultRoll);
}

void ZoomSettings::Describe(Fields& fields) {
    fields.Optional("moveSpeed", moveSpeed);
    fields.Optional("fovChangeSpeed", fovChangeSpeed);
    // This is a squared distance, to be compared with another squared one: 2000 corresponds to
    // about 44.7 metres.
    fields.Optional("turretIndicationSqrDistance", turretIndicationSqrDistance);
    fields.Optional("power", power);
    fields.Optional("constraints", constraints);
}

}  // namespace Orv
