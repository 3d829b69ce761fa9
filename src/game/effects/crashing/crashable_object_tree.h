#pragma once

#include "game/effects/crashing/crashable_object.h"

namespace Engine {
class MeshRenderer;
}

namespace Orv {

/// Topples away from what hit it, bounces once, and leaves a stump.
class CrashableObjectTree final : public CrashableObjectBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void CrashItself(Collider* cause) override;
    void RestoreItself() override;

    Routine Fall(Vec3 impact);
    /// Turns ever faster as `time` is used up at the rate `accelerate`.
    Routine Rotate(float angle, Vec3 axis, float time, float accelerate);
    void ShowTrunk(bool isOn);
    void SetPassable(bool isPassable);

    Handle<SceneObject> m_stump;
    float m_fallStartTime = 5;  ///< Seconds of the fall.
    float m_angleMax = 90;      ///< Degrees.
    float m_accelerate = 2;     ///< A factor on how fast the time left for the fall runs out; above 1 the fall speeds up.

    Handle<MeshRenderer> m_stumpRenderer;
    std::vector<Handle<MeshRenderer>> m_renderers;
    Mount m_beforeCrash;
    RoutineHandle m_trunkHiding;
};

}  // namespace Orv
