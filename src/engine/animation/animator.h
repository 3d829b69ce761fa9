#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Engine {

class Animator;

/// Code on a state, named in the graph by its registered class. Each animator makes its own.
class StateBehaviour : public virtual Object {
public:
    virtual void Describe(Fields& fields) {}
    /// `length` is the seconds that the state lasts with its speed parameter at 1.
    virtual void OnStateEntered(Animator& animator, float length) {}
    virtual void OnStateUpdated(Animator& animator) {}
    virtual void OnStateExited(Animator& animator) {}
};

/// Poses the objects below it, found by name, from a graph of clips. Setting a parameter that the graph lacks does nothing, so
/// that one controller can drive graphs of different detail.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    float GetFloat(NameHash parameter) const;
    void SetFloat(NameHash parameter, float value);
    bool GetBool(NameHash parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    int GetInteger(NameHash parameter) const { return RoundToInt(GetFloat(parameter)); }
    void SetInteger(NameHash parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    /// A trigger stays set until a transition takes it.
    void SetTrigger(NameHash parameter) { SetBool(parameter, true); }
    void ResetTrigger(NameHash parameter) { SetBool(parameter, false); }
    void ResetAllTriggers();

    /// Cuts to the start of a state; false when there is no such state.
    bool Play(std::string_view layer, std::string_view state);
    /// Empty when there is no such layer.
    std::string_view CurrentState(std::string_view layer) const;
    /// Replaces the clips that the set names. The others stay as they are, also when an earlier set replaced them.
    void OverrideClips(const std::shared_ptr<const ClipSet>& clips);
    /// Null until a graph is set.
    const AnimatorGraph* Graph() const { return m_graph.get(); }
    /// Returns parameters, states and clips to those of a new animator.
    void Rewind();
    /// Without posing, states and events still run, at a fraction of the cost.
    void SetPosesBones(bool posesBones) { m_posesBones = posesBones; }
    /// Runs by itself each frame while the component is switched on.
    void Advance(float deltaTime);

    template <class T>
    std::vector<Handle<T>> Behaviours() const {
        std::vector<Handle<T>> matches;
        for (const PlacedBehaviour& placed : m_behaviours) {
            if (auto* match = dynamic_cast<T*>(placed.behaviour.get())) matches.emplace_back(match);
        }
        return matches;
    }

    /// Raised after the pose of the frame is set.
    Signal<const AnimationClip::Event&> clipEvent;

private:
    /// An object that clips move, and its pose in the template.
    struct Bone {
        Handle<SceneObject> object;
        Quat restRotation;
        Vec3 restPosition;  ///< Metres, in the parent's space.
    };

    /// A state machine behaviour placed on one state of a layer.
    struct PlacedBehaviour {
        size_t layer = 0;
        size_t state = 0;
        std::shared_ptr<StateBehaviour> behaviour;
    };

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void CreateBehaviours(const Fields& fields);
    void NoteRestPose();
    void ApplyPose();
    void Report(const AnimationPlayer::Happening& happening);
    std::optional<size_t> FindLayer(std::string_view name) const;

    std::shared_ptr<AnimatorGraph> m_graph;
    std::vector<std::shared_ptr<const ClipSet>> m_overrides;  ///< Kept alive for the player.
    std::optional<AnimationPlayer> m_player;
    std::vector<PlacedBehaviour> m_behaviours;
    OrderedMap<std::string, Bone> m_skeleton;
    std::vector<Bone> m_bones;  ///< In the player's order.
    std::vector<AnimationPlayer::Happening> m_happenings;
    bool m_posesBones = true;
    Subscription m_advancing;
};

}  // namespace Engine
