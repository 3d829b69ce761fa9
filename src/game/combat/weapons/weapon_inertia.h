#pragma once

#include <deque>

#include "engine/core/broker.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/prelude.h"

namespace Orv {

class ISoldierMoveController;
struct WeaponInertiaConfig;

/// Lets the first-person weapon lag behind a fast turn: it shifts a holder sideways and up by how fast the player has been
/// turning over the last frames, and lets it drift back when the turning stops. Running, sprinting and, unless the config
/// allows it, aiming put the holder back at rest.
class WeaponInertia final : public virtual Object {
public:
    WeaponInertia(SceneObject& staticCameraTransform, ISoldierMoveController& moveController, Broker& broker,
                  const WeaponInertiaConfig& config);

    void OnUpdate(float deltaTime);
    void ResetCameraIfNeeded();

private:
    bool SwayIsOn() const;
    void CacheLook(float deltaTime);
    void MoveHolder(float deltaTime);
    void ResetHolder();

    Handle<SceneObject> m_cameraTransform;
    Handle<ISoldierMoveController> m_moveController;
    const WeaponInertiaConfig* m_config;
    std::deque<Vec2> m_angleCache;  ///< The look input of recent frames.
    std::deque<float> m_timeCache;  ///< Seconds of the same frames.
    bool m_isAiming = false;
    bool m_isCameraDeflected = false;
};

}  // namespace Orv
