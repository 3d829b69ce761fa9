#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RigidBody;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Orv {

class IMainCamera;
class SkinBuilder;
class SoldierModelController;

/// The limp body that takes a dead soldier's place, in its skin and its last pose.
class SoldierRagdollController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetSkin(const SkinnedMeshRenderer& skin);
    void SetPose(const SoldierModelController& model);
    /// Takes the pose of the first model below `target`.
    void Test(const SceneObject& target);
    /// An inactive ragdoll is hidden, out of the simulation and far below the map.
    void SetActive(bool isActive);

private:
    void OnCreated() override { Prepare(); }
    void Prepare();
    /// Once every part has come to rest, the body sleeps where it lies and costs the simulation nothing more.
    void SettleIfStill();
    bool IsInView() const;

    Handle<SceneObject> m_root;
    Handle<SkinBuilder> m_skinBuilder;
    IMainCamera* m_mainCamera = nullptr;
    std::vector<Handle<SceneObject>> m_ragdollTransforms;  ///< Parents first.
    std::vector<Handle<RigidBody>> m_modelRigidbodies;
    RoutineHandle m_settling;
    int m_stillChecks = 0;
    int m_checks = 0;
};

}  // namespace Orv
