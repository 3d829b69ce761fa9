/*
 * Plays layered states and mixes their clips into one pose. Each layer holds a stack of states
 * with the current one last and those fading out beneath it. Advance moves their phases, reports
 * events and pushes the state of a due transition; Mix then weighs the stack from the top down and
 * lays each layer over the result of those before it. Bones and parameters are reached by index,
 * bound once in SetClip. Curves written by Mix can feed the conditions that the next Advance
 * reads.
 */
#include "engine/animation/animation_player.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <ranges>

namespace Engine {
namespace {

// Clips weighing less than this are left out of the mix.
constexpr float kUnnoticeable = 1e-3f;
const Quat kNoTurn(1, 0, 0, 0);

/// Adds a share of a rotation by the short way round.
Quat Accumulate(Quat sum, Quat turn, float weight) {
    // A quaternion and its negative are the same rotation, but summing opposite signs would cancel
    // them out, so a turn on the far side of the sum is added negated.
    return sum + turn * (glm::dot(sum, turn) < 0 ? -weight : weight);
}

/// Equal to the bit, so that a point that only changed the sign of a zero counts as moved too.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

// Items are only appended, so an index handed out earlier stays valid.
template <class T>
size_t Intern(std::vector<T>& items, const T& item) {
    const auto found = std::ranges::find(items, item);
    if (found != items.end()) return static_cast<size_t>(found - items.begin());
    items.push_back(item);
    return items.size() - 1;
}

}  // namespace

// Rewind enters state 0 of each layer before any clip is set, so entering a state must not touch
// m_clips, and each layer needs at least one state.
AnimationPlayer::AnimationPlayer(const StateMachine& machine)
    : m_machine(machine), m_clips(machine.clipNames.size()), m_parameterSums(machine.parameters.size()) {
    Rewind();
}

// Clips are compared by address, so setting the same object again does nothing.
void AnimationPlayer::SetClip(size_t index, const AnimationClip& clip) {
    if (m_clips[index].clip == &clip) return;
    BoundClip bound{&clip, {}, {}};
    for (const auto& track : clip.tracks) bound.bones.push_back(Intern(m_bones, track.bone));
    for (const auto& curve : clip.curves) {
        // A curve whose parameter the machine lacks still gets an empty entry, which keeps
        // bound.parameters in step with clip.curves.
        const auto parameter = bound.parameters.emplace_back(m_machine.FindParameter(NameHash(curve.parameter)));
        if (parameter) Intern(m_curveParameters, *parameter);
        if (parameter) m_curvesMoveConditions |= m_machine.parameters[*parameter].isCondition;
    }
    m_clips[index] = std::move(bound);
    // AddClip indexes the sums by bone, so they must grow along with m_bones.
    m_boneSums.resize(m_bones.size());
}

// Parameters come first because entering a state reads its blend point from them. They are written
// without counting a change, so the quiet marks must be dropped too. With the stacks emptied, only
// entries are reported, no exits, and happenings not yet taken are lost.
void AnimationPlayer::Rewind() {
    m_parameters.clear();
    for (const auto& parameter : m_machine.parameters) m_parameters.push_back(parameter.initial);
    m_happenings.clear();
    m_quiet.assign(m_machine.layers.size(), {});
    m_layers.assign(m_machine.layers.size(), {});
    for (size_t layer = 0; layer < m_layers.size(); ++layer) Play(layer, 0);
}

void AnimationPlayer::SetParameter(size_t index, float value) {
    float& parameter = m_parameters[index];
    // Only a real change of value wakes the quiet layers; writing the same value again costs them
    // nothing.
    if (m_machine.parameters[index].isCondition && std::bit_cast<std::uint32_t>(parameter) != std::bit_cast<std::uint32_t>(value))
        ++m_conditionChanges;
    parameter = value;
}

// Without a fade the new state has full presence at once, so the states beneath get no weight even
// before AdvanceLayer removes them.
void AnimationPlayer::Play(size_t layer, size_t state) {
    Enter(layer, state, 0);
}

float AnimationPlayer::StateLength(size_t layer, size_t state) const {
    const StateMachine::State& definition = m_machine.layers[layer].states[state];
    // Counts only the first motion of a blend, and 1 second for a state without motions. A clip of
    // 2 seconds at speed 0.5 lasts 4.
    return (definition.motions.empty() ? 1 : m_clips[definition.motions[0].clip].clip->length) / definition.speed;
}

void AnimationPlayer::Enter(size_t layer, size_t state, float fadeTime) {
    // The exit is recorded before the push below, while CurrentState still names the old state.
    if (!m_layers[layer].empty()) m_happenings.push_back({Happening::Kind::StateExited, layer, CurrentState(layer)});
    m_happenings.push_back({Happening::Kind::StateEntered, layer, state});
    // Shares are worked out at once, since Mix may run before the next Advance and reads one for
    // each motion.
    UpdateShares(layer, m_layers[layer].emplace_back(Playing{state, fadeTime, fadeTime > 0 ? 0.0f : 1.0f}));
}

void AnimationPlayer::UpdateShares(size_t layer, Playing& playing) {
    const StateMachine::State& state = m_machine.layers[layer].states[playing.state];
    const auto read = [&](std::optional<size_t> parameter) { return parameter ? m_parameters[*parameter] : 0.0f; };
    const Vec2 point{read(state.blendX), read(state.blendY)};
    // Shares once worked out stay as they are for a single motion, and for a blend until its point moves.
    const bool known = playing.shares.size() == state.motions.size();
    if (known && (state.motions.size() < 2 || SameBits(point, playing.blendPoint))) return;
    playing.blendPoint = point;
    BlendShares(state.motions, point, playing.shares);
}

void AnimationPlayer::Advance(float deltaTime) {
    for (size_t layer = 0; layer < m_layers.size(); ++layer) {
        AdvanceLayer(layer, deltaTime);
        const StateMachine::Transition* transition = DueTransition(layer);
        if (!transition) continue;
        for (const auto& condition : transition->conditions) {
            if (m_machine.parameters[condition.parameter].isTrigger) m_usedTriggers.push_back(condition.parameter);
        }
        Enter(layer, transition->state, transition->fade);
    }
    // Cleared only after the loop, so that one trigger can move several layers in the same step. A
    // trigger that no transition used stays set.
    for (const size_t trigger : m_usedTriggers) SetParameter(trigger, 0);
    m_usedTriggers.clear();
}

void AnimationPlayer::AdvanceLayer(size_t layer, float deltaTime) {
    std::vector<Playing>& stack = m_layers[layer];
    for (Playing& playing : stack) {
        const StateMachine::State& state = m_machine.layers[layer].states[playing.state];
        UpdateShares(layer, playing);
        float length = state.motions.empty() ? 1 : 0;
        // The length of a blend is the average of its clips by share: 1 and 2 seconds at shares
        // 0.25 and 0.75 give 1.75, and the clips keep a common phase.
        for (size_t index = 0; index < state.motions.size(); ++index)
            length += m_clips[state.motions[index].clip].clip->length * playing.shares[index];
        const float speed = state.speed * (state.speedParameter ? m_parameters[*state.speedParameter] : 1);
        const float previousPhase = playing.phase;
        // The phase does not run backwards: a negative speed holds it still, and so does a NaN
        // step, because std::max then returns its first argument.
        if (std::isfinite(speed)) playing.phase += std::max(0.0f, deltaTime * speed / length);
        // A presence below 1 occurs only with a fade time above 0, so this does not divide by
        // zero.
        if (playing.presence < 1) playing.presence = std::min(1.0f, playing.presence + deltaTime / playing.fadeTime);
        // States that are fading out go on moving but report no events.
        if (&playing == &stack.back()) ReportEvents(layer, playing, previousPhase);
    }
    // Finds the topmost state that has fully faded in, which hides those beneath it. Presences 1,
    // 1, 0.4 lose the first entry. One is always found: the stack begins with a cut, and each
    // removal leaves a whole state at the bottom.
    const auto lastWhole = std::ranges::find(stack | std::views::reverse, 1.0f, &Playing::presence).base() - 1;
    if (lastWhole != stack.begin()) stack.erase(stack.begin(), lastWhole);
}

void AnimationPlayer::ReportEvents(size_t layer, const Playing& playing, float previousPhase) {
    if (playing.shares.empty()) return;
    // Of a blend, only the clip with the largest share reports events, the first one on a tie.
    const auto leading = static_cast<size_t>(std::ranges::max_element(playing.shares) - playing.shares.begin());
    const AnimationClip& clip = *m_clips[m_machine.layers[layer].states[playing.state].motions[leading].clip].clip;
    for (const AnimationClip::Event& event : clip.events) {
        // For a looping clip this is the event's first occurrence at or after the previous phase.
        // An event at 0.25 with a step from 1.9 to 2.3 gives 0.25 + ceil(1.65) = 2.25, which is
        // due. The start of a step counts and its end does not, so consecutive steps do not report
        // the same occurrence twice.
        const float due = clip.loops ? event.phase + std::ceil(previousPhase - event.phase) : event.phase;
        if (due >= previousPhase && due < playing.phase)
            m_happenings.push_back({Happening::Kind::ClipEvent, layer, playing.state, &event});
    }
}

const StateMachine::Transition* AnimationPlayer::DueTransition(size_t layer) {
    const Playing& current = m_layers[layer].back();
    Quiet& quiet = m_quiet[layer];
    // Nothing can have become due while the state and the conditions' parameters stay, until the phase reaches a waiting
    // transition.
    if (quiet.state == current.state && quiet.changes == m_conditionChanges && current.phase < quiet.until) return nullptr;
    float until = std::numeric_limits<float>::infinity();
    const auto isDue = [&](const StateMachine::Transition& transition) {
        // Written as a negation so that a NaN counts as not yet due.
        if (!(current.phase >= transition.after)) {
            until = std::min(until, transition.after);
            return false;
        }
        // Thresholds are strict: a value equal to one does not meet it. Without conditions the
        // phase alone decides.
        return std::ranges::all_of(transition.conditions, [&](const StateMachine::Condition& condition) {
            const float value = m_parameters[condition.parameter];
            return condition.above ? value > condition.threshold : value < condition.threshold;
        });
    };
    // Reset before the search, so that a layer that finds a transition is not taken for quiet next
    // time.
    quiet = {};
    for (const auto& transition : m_machine.layers[layer].fromAnyState) {
        // These go before the state's own transitions. One that leads to the current state needs a
        // trigger, since a condition that merely stays true would restart the state at every step.
        if ((transition.isTriggered || transition.state != current.state) && isDue(transition)) return &transition;
    }
    for (const auto& transition : m_machine.layers[layer].states[current.state].transitions) {
        if (isDue(transition)) return &transition;
    }
    // With transitions waiting for 0.8 and 1, the search is skipped until the phase reaches 0.8.
    // If none waits for a phase, the limit is infinite and only a change of state or condition
    // ends the quiet.
    quiet = {current.state, m_conditionChanges, until};
    return nullptr;
}

void AnimationPlayer::TakeHappenings(std::vector<Happening>& happenings) {
    happenings.clear();
    // The two vectors trade storage, so a caller that passes the same one each time spares new
    // allocations.
    happenings.swap(m_happenings);
}

// The span points into m_pose, which the next call overwrites.
std::span<const BonePose> AnimationPlayer::Mix() {
    m_pose.assign(m_bones.size(), BonePose{});
    // Adding 0 turns an initial -0 into 0 as the first layer's sum would, so that a layer that writes nothing may skip it.
    for (const size_t parameter : m_curveParameters) m_parameters[parameter] = m_machine.parameters[parameter].initial + 0.0f;
    for (size_t layer = 0; layer < m_layers.size(); ++layer) MixLayer(layer);
    // Curves write m_parameters directly, past the counting in SetParameter, so a change is
    // assumed after each mix.
    if (m_curvesMoveConditions) ++m_conditionChanges;
    return m_pose;
}

void AnimationPlayer::MixLayer(size_t layer) {
    const StateMachine::Layer& definition = m_machine.layers[layer];
    // Read after the earlier layers have been mixed, so their curves can steer this layer's
    // weight.
    float unclaimed = Clamp01(definition.weightParameter ? m_parameters[*definition.weightParameter] : definition.weight);
    for (const Playing& playing : m_layers[layer] | std::views::reverse) {
        // The newest state takes its eased presence and leaves the rest to older ones: presence
        // 0.25 eases to 0.15625, and a whole state beneath gets the other 0.84375. A whole state
        // takes all that is left.
        const float weight = unclaimed * playing.presence * playing.presence * (3 - 2 * playing.presence);
        unclaimed -= weight;
        const auto& motions = definition.states[playing.state].motions;
        for (size_t index = 0; index < motions.size(); ++index)
            AddClip(m_clips[motions[index].clip], playing.phase, weight * playing.shares[index]);
    }

    for (const size_t bone : m_summedBones) {
        // Taking the sum also zeroes it for the next layer.
        const auto [sum, weight] = std::exchange(m_boneSums[bone], {});
        BonePose& pose = m_pose[bone];
        if (definition.isAdditive) {
            pose = {pose.turn * glm::normalize(Accumulate(sum.turn, kNoTurn, 1 - weight)), pose.shift + sum.shift};
        } else {
            // What the clips left unclaimed stays with the layers below: at a weight of 0.3 the
            // earlier pose keeps 0.7. An additive layer fills that gap with no turn instead and
            // adds to the pose.
            pose = {glm::normalize(Accumulate(sum.turn, pose.turn, 1 - weight)), pose.shift * (1 - weight) + sum.shift};
        }
    }
    m_summedBones.clear();
    // A parameter that no clip of the layer wrote would come out the same: value * 1 + 0.
    for (const size_t parameter : m_summedParameters) {
        const Vec2 sum = std::exchange(m_parameterSums[parameter], Vec2(0));
        // A parameter at 2 and a curve value of 6 at weight 0.25 give 2 * 0.75 + 1.5 = 3, or 3.5
        // in an additive layer.
        m_parameters[parameter] = m_parameters[parameter] * (definition.isAdditive ? 1 : 1 - sum.y) + sum.x;
    }
    m_summedParameters.clear();
}

void AnimationPlayer::AddClip(const BoundClip& bound, float phase, float weight) {
    // This also keeps each added weight above zero, so that a zero sum below reliably means a bone
    // or parameter not yet listed.
    if (weight < kUnnoticeable) return;
    // A looping clip at 2.25 plays at 0.25; one that does not loop holds its last pose.
    phase = bound.clip->loops ? phase - std::floor(phase) : std::min(phase, 1.0f);
    // Tracks mostly share their number of samples, so the place is found again only when that changes.
    size_t sampleCount = 0;
    AnimationClip::Place place;
    for (size_t track = 0; track < bound.bones.size(); ++track) {
        const AnimationClip::Track& motion = bound.clip->tracks[track];
        if (motion.samples.size() != sampleCount) {
            sampleCount = motion.samples.size();
            place = AnimationClip::Locate(sampleCount, phase);
        }
        const BonePose pose = motion.At(place);
        BoneSum& sum = m_boneSums[bound.bones[track]];
        // Must be tested before the weight is added, or the bone would not be listed and its sum
        // would leak into the next layer.
        if (sum.weight == 0) m_summedBones.push_back(bound.bones[track]);
        sum = {{Accumulate(sum.pose.turn, pose.turn, weight), sum.pose.shift + pose.shift * weight}, sum.weight + weight};
    }
    for (size_t curve = 0; curve < bound.parameters.size(); ++curve) {
        const auto parameter = bound.parameters[curve];
        if (!parameter) continue;
        Vec2& sum = m_parameterSums[*parameter];
        if (sum.y == 0) m_summedParameters.push_back(*parameter);
        // x gathers the weighted value and y the weight, which MixLayer takes from what the
        // parameter held before.
        sum += Vec2(bound.clip->curves[curve].At(phase), 1) * weight;
    }
}

}  // namespace Engine
