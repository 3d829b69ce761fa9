#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine.h"

namespace Engine {

/// Runs a state machine and mixes its clips into one pose. It knows bones by name only; an `Animator` puts the pose on scene
/// objects.
class AnimationPlayer {
public:
    /// Something that came about during `Advance`.
    struct Happening {
        enum class Kind { StateEntered, StateExited, ClipEvent };

        Kind kind;
        size_t layer = 0;
        size_t state = 0;
        const AnimationClip::Event* event = nullptr;
    };

    /// The machine must outlive the player, and every clip must be set before the first `Advance`.
    explicit AnimationPlayer(const StateMachine& machine);

    /// The clip must outlive the player.
    void SetClip(size_t index, const AnimationClip& clip);
    float Parameter(size_t index) const { return m_parameters[index]; }
    void SetParameter(size_t index, float value);

    /// Returns every parameter and layer to its start.
    void Rewind();
    /// Cuts to the start of a state.
    void Play(size_t layer, size_t state);
    size_t CurrentState(size_t layer) const { return m_layers[layer].back().state; }
    /// The seconds that a state lasts with its speed parameter at 1.
    float StateLength(size_t layer, size_t state) const;

    /// Moves time on and takes the transitions that are due. A trigger is used up by them, but only after every layer has seen
    /// it.
    void Advance(float deltaTime);
    /// Hands over what has happened since the last call, in order.
    void TakeHappenings(std::vector<Happening>& happenings);

    /// Mixes the layers and writes the clips' curves into their parameters. The result has an entry for each of `Bones()`.
    std::span<const BonePose> Mix();
    /// Every bone that a clip has named so far; the list only grows.
    const std::vector<std::string>& Bones() const { return m_bones; }

private:
    /// A clip with the places that its tracks and curves write to.
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<size_t> bones;
        std::vector<std::optional<size_t>> parameters;
    };

    /// A state that is current, or still fading out under a later one.
    struct Playing {
        size_t state = 0;
        float fadeTime = 0;  ///< Seconds to fade in; 0 cuts at once.
        float presence = 1;  ///< How far it has faded in, 0 to 1.
        float phase = 0;     ///< Goes on counting past 1.
        std::vector<float> shares = {};
        Vec2 blendPoint{0};  ///< The blend parameters that `shares` were worked out for.
    };

    /// A layer in which no transition was due, and what must change before one can be.
    struct Quiet {
        size_t state = SIZE_MAX;    ///< The current state then; none at first.
        std::uint64_t changes = 0;  ///< `m_conditionChanges` then.
        float until = 0;            ///< The least phase, in shares of the state, at which a transition waits.
    };

    /// A weighted sum of bone poses.
    struct BoneSum {
        BonePose pose{Quat(0, 0, 0, 0)};
        float weight = 0;  ///< The sum of the weights added so far.
    };

    void Enter(size_t layer, size_t state, float fadeTime);
    void UpdateShares(size_t layer, Playing& playing);
    void AdvanceLayer(size_t layer, float deltaTime);
    void ReportEvents(size_t layer, const Playing& playing, float previousPhase);
    const StateMachine::Transition* DueTransition(size_t layer);
    void MixLayer(size_t layer);
    void AddClip(const BoundClip& bound, float phase, float weight);

    const StateMachine& m_machine;
    std::vector<float> m_parameters;
    std::vector<BoundClip> m_clips;
    std::vector<std::vector<Playing>> m_layers;  ///< The current state of each is the last.
    std::vector<Happening> m_happenings;
    std::vector<size_t> m_usedTriggers;
    std::vector<Quiet> m_quiet;            ///< By layer.
    std::uint64_t m_conditionChanges = 0;  ///< Counts changes of the parameters that conditions read.
    bool m_curvesMoveConditions = false;   ///< Some clip's curve writes a parameter that a condition reads.

    std::vector<std::string> m_bones;
    std::vector<BonePose> m_pose;
    std::vector<BoneSum> m_boneSums;
    std::vector<size_t> m_summedBones;       ///< Those with a sum in the layer being mixed, each once.
    std::vector<size_t> m_curveParameters;   ///< Those that some clip writes.
    std::vector<Vec2> m_parameterSums;       ///< Weighted value and weight.
    std::vector<size_t> m_summedParameters;  ///< Those with a sum in the layer being mixed, each once.
};

}  // namespace Engine
