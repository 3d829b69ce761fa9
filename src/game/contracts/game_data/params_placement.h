#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "game/foundation/geometry/areas.h"

namespace Orv {

/// Which units a placed device reacts to or acts on.
ENUM(ImpactTargets, All, MeOnly, AlliesOnly, AlliesAndMe, EnemyOnly);

/// Which of several overlapping devices of one kind act.
ENUM(IntersectionPrinciple, OnlyLast, OnlyFirst, All, Nobody);

/// How long a placed device's effect stays with a unit.
ENUM(ImpactOfPlaceableConsumable, None, Instant, WhileInArea, FromConsumable);

/// The areas, targets and timing of a placeable consumable. The areas are centred on the origin.
struct ParamsPlacement {
    static constexpr float CalculationError =
        0.1f;  ///< Metres by which a point may lie outside an area and still count as inside.

    float ActivationRadius() const { return activationArea ? activationArea->Radius() : 0; }
    /// Ignores a radius that is smaller than the calculation error. A sphere that exists keeps its centre.
    void SetActivationRadius(float radius) {
        if (std::abs(radius) < CalculationError) return;
        if (activationArea)
            activationArea->SetRadius(radius);
        else
            activationArea.emplace(Vec3(0), radius, CalculationError);
    }

    std::optional<Sphere> impactArea;
    std::optional<Sphere> activationArea;
    ImpactTargets triggerTargets = ImpactTargets::All;
    ImpactTargets impactTargets = ImpactTargets::All;
    float delayActivation = 0;  ///< Seconds.
    float throwForce = 0;       ///< Metres a second given to a thrown device.
    bool activateOnlyInDirectLineOfSight = false;
    IntersectionPrinciple intersectionPrinciple = IntersectionPrinciple::OnlyLast;
    ImpactOfPlaceableConsumable impactType = ImpactOfPlaceableConsumable::None;
    bool isOnlyInImpactRadius = false;
};

}  // namespace Orv
