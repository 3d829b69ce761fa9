#pragma once

#include "engine/assets/fields.h"
#include "engine/core/curve.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// How the first-person weapon lags behind a turn. Deflections are metres, sideways and up.
struct WeaponInertiaConfig final : Asset {
    void Describe(Fields& fields) override {
        fields.Optional("inertiaCurve", inertiaCurve);
        fields.Optional("maxAngularVelocity", maxAngularVelocity);
        fields.Optional("maxTranslateDeflection", maxTranslateDeflection);
        fields.Optional("angleCacheCapacity", angleCacheCapacity);
        fields.Optional("smoothness", smoothness);
        fields.Optional("isMovableInAiming", isMovableInAiming);
        fields.Optional("maxAimingTranslateDeflection", maxAimingTranslateDeflection);
        fields.Optional("smoothnessInAiming", smoothnessInAiming);
    }

    Curve inertiaCurve;              ///< The share of the deflection, by the share of the greatest speed.
    float maxAngularVelocity = 400;  ///< Degrees a second.
    Vec2 maxTranslateDeflection{0.025f, 0.02f};
    float angleCacheCapacity = 20;  ///< Frames that the speed is averaged over.
    Vec2 smoothness{0.05f, 0.04f};  ///< Metres a second back to rest.
    bool isMovableInAiming = true;
    Vec2 maxAimingTranslateDeflection{0.003f, 0.005f};
    Vec2 smoothnessInAiming{0.01f, 0.01f};
};

}  // namespace Orv
