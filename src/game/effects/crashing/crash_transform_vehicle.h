#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A vehicle's wreck, which stands for a while and then sinks into the ground.
class CrashTransformVehicle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Crash(const Quat& turretRotation);

private:
    Routine ClearSelf();

    Handle<SceneObject> m_turret;
    float m_speedFall = 0.5f;  ///< Metres a second.
};

}  // namespace Orv
