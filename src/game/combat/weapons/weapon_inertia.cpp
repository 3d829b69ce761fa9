/*
 * Shifts the weapon holder against its rest position according to the look input. Each update with
 * sway on records the input and frame time, averages them into a turning speed, and moves each
 * axis by it. With sway off, the holder is put back at rest once and then left alone.
 */
#include "game/combat/weapons/weapon_inertia.h"

#include <cmath>
#include <numeric>

#include "engine/scene/scene_object.h"
#include "game/combat/weapons/weapon_inertia_config.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {
namespace {

float Sign(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

}  // namespace

// Only the address of `config` is kept, so it must outlive this object.
WeaponInertia::WeaponInertia(SceneObject& staticCameraTransform, ISoldierMoveController& moveController, Broker& broker,
                             const WeaponInertiaConfig& config)
    : m_cameraTransform(staticCameraTransform), m_moveController(moveController), m_config(&config) {
    broker.Subscribe<AimingChangedSignal>(*this, [this](const AimingChangedSignal& signal) { m_isAiming = signal.IsAiming; });
}

bool WeaponInertia::SwayIsOn() const {
    return (!m_isAiming || m_config->isMovableInAiming) && !m_moveController->Running() && !m_moveController->Sprinting();
}

void WeaponInertia::OnUpdate(float deltaTime) {
    if (!m_cameraTransform) return;
    if (!SwayIsOn()) return ResetCameraIfNeeded();
    CacheLook(deltaTime);
    MoveHolder(deltaTime);
    m_isCameraDeflected = true;
}

void WeaponInertia::CacheLook(float deltaTime) {
    m_angleCache.push_back({m_moveController->RotationAxisX(), m_moveController->RotationAxisY()});
    m_timeCache.push_back(deltaTime);
    // Both queues grow and shrink together, so their sums cover the same frames. With a capacity
    // of 20, the 21st frame pushes out the oldest.
    if (static_cast<float>(m_angleCache.size()) <= m_config->angleCacheCapacity) return;
    m_angleCache.pop_front();
    m_timeCache.pop_front();
}

void WeaponInertia::MoveHolder(float deltaTime) {
    const float seconds = std::accumulate(m_timeCache.begin(), m_timeCache.end(), 0.f);
    // Paused frames take no time, and give no speed.
    if (seconds <= 0) return;
    // Input of 2 in each of 20 frames of 0.02 s adds up to 40 over 0.4 s, a speed of 100. Against
    // a maximum of 400 the curve is read at 0.25.
    const Vec2 speed = std::accumulate(m_angleCache.begin(), m_angleCache.end(), Vec2(0)) / seconds;
    const Vec2 look{m_moveController->RotationAxisX(), m_moveController->RotationAxisY()};
    const Vec2 deflection = m_isAiming ? m_config->maxAimingTranslateDeflection : m_config->maxTranslateDeflection;
    const Vec2 smoothness = m_isAiming ? m_config->smoothnessInAiming : m_config->smoothness;

    Vec3 position = m_cameraTransform->LocalPosition();
    for (const int axis : {0, 1}) {
        // This frame's input decides whether an axis is pushed or drifts back, while the averaged
        // speed sets how far and which way it is pushed.
        if (look[axis] != 0) {
            const float share = m_config->inertiaCurve.Evaluate(std::abs(speed[axis]) / m_config->maxAngularVelocity);
            position[axis] = deflection[axis] * share * Sign(speed[axis]);
        } else {
            const float step = smoothness[axis] * deltaTime;
            // Snapping to 0 within one step keeps the holder from swinging past rest. At 0.05 m/s
            // and 0.02 s a step is 0.001 m, so 0.00625 m is gone in the seventh frame.
            position[axis] = std::abs(position[axis]) <= step ? 0 : position[axis] - step * Sign(position[axis]);
        }
    }
    m_cameraTransform->SetLocalPosition({position.x, position.y, 0});
}

void WeaponInertia::ResetCameraIfNeeded() {
    // Clears the flag as it reads it, so the pose is written once for each time the sway stops.
    if (!std::exchange(m_isCameraDeflected, false) || !m_cameraTransform) return;
    ResetHolder();
}

void WeaponInertia::ResetHolder() {
    m_cameraTransform->SetLocalPosition(Vec3(0));
    m_cameraTransform->SetLocalRotation(Euler(Vec3(0)));
    m_cameraTransform->SetLocalScale(Vec3(1));
}

}  // namespace Orv
