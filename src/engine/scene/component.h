#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;
class Fields;
class World;
struct Collision;

/// Behaviour or data on a scene object. It is described, injected and then created; its owner is not set in its constructor.
class Component : public virtual Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the fields that a template may set. Every component also has "enabled".
    virtual void Describe(Fields& fields) {}

    SceneObject& Owner() const { return *m_owner; }
    /// The world of the owner's scene: `GetWorld().Get<Physics>()`.
    World& GetWorld() const;

    template <class T>
    T* GetComponent() const {
        return m_owner->GetComponent<T>();
    }

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Between `OnSwitchedOn` and `OnSwitchedOff`: enabled, on an active object.
    bool IsSwitchedOn() const { return m_isSwitchedOn; }

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();
    bool IsDoomed() const { return m_isDoomed || m_owner->IsDoomed(); }

    /// Runs a routine to its first wait. It stops when the object is deactivated or this component destroyed.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Physics calls these on the components of both objects.
    virtual void OnTriggerEntered(Collider& other) {}
    virtual void OnTriggerStayed(Collider& other) {}
    virtual void OnTriggerExited(Collider& other) {}
    virtual void OnCollisionEntered(const Collision& collision) {}

protected:
    /// Inside the call that makes the component, whether or not its object is active.
    virtual void OnCreated() {}
    virtual void OnSwitchedOn() {}
    /// Once, before the first per-frame hook, when the component is switched on.
    virtual void OnFirstFrame() {}
    virtual void OnSwitchedOff() {}
    virtual void OnDestroyed() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// The object was put on another layer.
    virtual void OnLayerChanged() {}

    /// Lower runs earlier within a per-frame step; equal orders run in the order they started.
    virtual int StepOrder() const { return 0; }

    /// Asks for `OnMoved`, which comes when the object's world pose first changes after it was last read.
    void WatchPose() { m_owner->m_isPoseWatched = true; }
    virtual void OnMoved() {}

private:
    friend class Assembly;
    friend class SceneObject;
    friend class StepList;
    friend class World;

    enum class Step : std::uint8_t { Fixed, Frame, Late };

    // A hook that is not overridden takes the component off that step's list, which is why no override can call these.
    virtual void OnFixedStep() { m_skippedSteps |= Bit(Step::Fixed); }
    virtual void OnFrame() { m_skippedSteps |= Bit(Step::Frame); }
    virtual void OnLateFrame() { m_skippedSteps |= Bit(Step::Late); }

    static constexpr std::uint8_t Bit(Step step) { return 1 << static_cast<int>(step); }

    void Create();
    void RefreshSwitch();
    void Retire();

    SceneObject* m_owner = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::uint8_t m_skippedSteps = 0;
    std::uint8_t m_listedSteps = 0;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isSwitchedOn = false;
    bool m_hadFirstFrame = false;
    bool m_isDoomed = false;
    bool m_isRetired = false;
};

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Handle<T>> SceneObject::GetComponents() const {
    std::vector<Handle<T>> matches;
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }
    return matches;
}

}  // namespace Engine
