#pragma once

#include "engine/scene/component.h"
#include "game/contracts/vehicles/i_indicator.h"

namespace Engine {
class World;
}

namespace Orv {

class BattleTutorial;

/// Something on the tutorial map that a battle step points at.
class ITutorialTarget : public virtual IIndicator {
public:
    virtual int ID() const = 0;
    virtual SceneObject& Root() const = 0;
    virtual void SetActive(bool isActive) = 0;
    /// Its step has started.
    virtual void Complete() = 0;
};

/// A target of the battle tutorial, registered with it by its id. Its root is what the lessons aim at.
class TutorialTarget final : public Component, public ITutorialTarget {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    int ID() const override { return m_id; }
    SceneObject& Root() const override { return m_root ? *m_root : Owner(); }
    void SetActive(bool isActive) override { Owner().SetActive(isActive); }
    void Complete() override;

    TypeMapIndicator CurrentTypeMapIndicator() const override { return TypeMapIndicator::Common; }
    bool IsHidden() const override { return false; }
    Vec3 Position() const override { return Owner().Position(); }
    bool IsMine() const override { return true; }

private:
    void OnFirstFrame() override;

    Engine::World* m_world = nullptr;
    int m_id = -1;
    Handle<SceneObject> m_root;
    bool m_disableOnStart = false;
    bool m_disableOnComplete = false;
};

/// Exposes one object of the scene.
class TutorialHolder final : public Component {
public:
    void Describe(Fields& fields) override;
    SceneObject* Wrapper() const { return m_wrapper.Get(); }

private:
    Handle<SceneObject> m_wrapper;
};

}  // namespace Orv
