#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IInput;
class IOptions;

/// Decorative items of a vehicle model, hung on its hull and turret, shown only where the player's settings allow them.
class AdditionalItems final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    /// Finds the four groups by their usual paths.
    void InitComponents();
    /// Gives each item of both groups its own sway.
    void Init();

private:
    void OnFirstFrame() override;

    Handle<SceneObject> m_body;
    Handle<SceneObject> m_turret;
    Handle<SceneObject> m_additionalBody;
    Handle<SceneObject> m_additionalTurret;
    IInput* m_input = nullptr;
    IOptions* m_options = nullptr;
};

/// One decorative item, with a swing of its own.
class AdditionalItem final : public Component {
public:
    float MaxAngle() const { return m_maxAngle; }  ///< Degrees.
    float RandomFactor() const { return m_randomFactor; }
    Vec3 StartEulerAngles() const { return m_startEulerAngles; }

private:
    void OnFirstFrame() override;

    float m_maxAngle = -120;     ///< Degrees of the widest swing, scaled by `m_randomFactor`.
    float m_randomFactor = 1;    ///< A random factor on the swing, drawn once.
    Vec3 m_startEulerAngles{0};  ///< Degrees, pitch from -180.
};

}  // namespace Orv
