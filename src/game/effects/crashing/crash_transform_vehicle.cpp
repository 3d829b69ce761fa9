/*
 * Turns an object into a free-standing wreck, lets it stand for the time set in the game options,
 * then sinks it and destroys it. Crash does the setup at once and leaves the rest to the ClearSelf
 * routine.
 */
#include "game/effects/crashing/crash_transform_vehicle.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_game_data.h"

namespace Orv {

void CrashTransformVehicle::Describe(Fields& fields) {
    fields.Optional("turret", m_turret);
    fields.Optional("speedFall", m_speedFall);
}

void CrashTransformVehicle::Crash(const Quat& turretRotation) {
    Owner().SetParent(nullptr);
    Owner().SetLayerRecursively(LayerIndex("Default"));
    Owner().SetActive(true);
    if (m_turret) m_turret->SetRotation(turretRotation);
    Start(ClearSelf());
}

Routine CrashTransformVehicle::ClearSelf() {
    co_await Seconds(static_cast<float>(IGameData::Options().timeBeforeCleaningUnits));
    float height = 0;
    for (const auto& collider : Owner().GetComponentsInChildren<MeshCollider>()) {
        height += collider->WorldBounds().Size().y;
        collider->SetEnabled(false);
    }
    // Colliders 2 m and 1 m tall give a height of 3, so the wreck sinks 6 m, which takes 12 s at
    // 0.5 m/s. Without mesh colliders the height is 0 and it is destroyed without sinking.
    const float threshold = Owner().Position().y - 2 * height;
    while (Owner().Position().y > threshold) {
        Owner().SetPosition(Owner().Position() - kUp * (m_speedFall * Time::Delta()));
        co_await EndOfFrame();
    }
    Owner().Destroy();
}

}  // namespace Orv
