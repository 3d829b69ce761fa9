/*
 * Runs an animation player over the state machine of a graph and writes the mixed pose to the
 * objects of the owner's subtree. Describe has to come first, since the other methods go through
 * the graph and the player that it sets up. While the component is switched on, the world's
 * animation phase calls Advance, which moves the player, poses the bones, reports what happened
 * and then updates the behaviours of the current states. Clips, parameters, layers and states
 * reach the player as indexes into the machine's lists, so names are resolved here.
 */
#include "engine/animation/animator.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

// The order counts: the player is built from the loaded graph, Rewind fills its clip slots, and
// the rest pose is noted before any pose has been written.
void Animator::Describe(Fields& fields) {
    fields.Required("graph", m_graph);
    m_player.emplace(m_graph->Machine());
    Rewind();
    CreateBehaviours(fields);
    NoteRestPose();
}

// Makes one object for each behaviour entry of each state and stores it with its layer and state
// index, which Advance and Report later compare with the player's.
void Animator::CreateBehaviours(const Fields& fields) {
    Resources& resources = GetWorld().GetResources();
    const auto& layers = m_graph->Machine().layers;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        for (size_t index = 0; index < layers[layer].states.size(); ++index) {
            const StateMachine::State& state = layers[layer].states[index];
            for (const auto& [name, settings] : state.behaviours.Members()) {
                // The registry makes objects of other kinds too; the cast turns those into null,
                // which is reported with the state's name.
                std::shared_ptr<StateBehaviour> behaviour =
                    std::dynamic_pointer_cast<StateBehaviour>(std::shared_ptr(resources.Classes().Create(name)));
                if (!behaviour) fields.Fail(fmt::format("state '{}': '{}' is no state behaviour", state.name, name));
                const FieldScope scope{
                    resources, [&] { return fmt::format("{}, state '{}'", m_graph->AssetName(), state.name); }, {}};
                Field(settings, scope).Read(*behaviour);
                m_behaviours.push_back({layer, index, std::move(behaviour)});
            }
        }
    }
}

// ApplyPose lays the clips' turns and shifts over the rotations and positions noted here. Run
// after a pose was written, this would take the animated pose for the rest pose.
void Animator::NoteRestPose() {
    for (SceneObject* object : Owner().Subtree())
        m_skeleton.TryAdd(object->Name(), {object, object->LocalRotation(), object->LocalPosition()});
}

// An unknown parameter reads as 0, so GetBool gives false and GetInteger gives 0 for it.
float Animator::GetFloat(NameHash parameter) const {
    const auto index = m_graph->Machine().FindParameter(parameter);
    return index ? m_player->Parameter(*index) : 0;
}

void Animator::SetFloat(NameHash parameter, float value) {
    if (const auto index = m_graph->Machine().FindParameter(parameter)) m_player->SetParameter(*index, value);
}

// The index is counted along because the player knows a parameter by its place in this list.
// Parameters that are not triggers keep their values.
void Animator::ResetAllTriggers() {
    for (size_t index = 0; const auto& parameter : m_graph->Machine().parameters) {
        if (parameter.isTrigger) m_player->SetParameter(index, 0);
        ++index;
    }
}

std::optional<size_t> Animator::FindLayer(std::string_view name) const {
    const auto& layers = m_graph->Machine().layers;
    const auto found = std::ranges::find(layers, name, &StateMachine::Layer::name);
    return found == layers.end() ? std::nullopt : std::optional<size_t>(found - layers.begin());
}

bool Animator::Play(std::string_view layer, std::string_view state) {
    const auto index = FindLayer(layer);
    if (!index) return false;
    const auto& states = m_graph->Machine().layers[*index].states;
    const auto found = std::ranges::find(states, state, &StateMachine::State::name);
    if (found != states.end()) m_player->Play(*index, found - states.begin());
    return found != states.end();
}

// The view points at the name inside the graph's machine, so it must not outlive the graph.
std::string_view Animator::CurrentState(std::string_view layer) const {
    const auto index = FindLayer(layer);
    return index ? m_graph->Machine().layers[*index].states[m_player->CurrentState(*index)].name : std::string_view();
}

// Laying the same set again stores it only once but still sets its clips, which puts it back on
// top of sets laid in between. A null set changes nothing.
void Animator::OverrideClips(const std::shared_ptr<const ClipSet>& clips) {
    if (!clips) return;
    if (std::ranges::find(m_overrides, clips) == m_overrides.end()) m_overrides.push_back(clips);
    const std::vector<std::string>& names = m_graph->Machine().clipNames;
    // The slots come from the machine's clip names, so a clip in the set that no state plays is
    // passed over.
    for (size_t index = 0; index < names.size(); ++index) {
        if (const AnimationClip* clip = clips->Find(names[index])) m_player->SetClip(index, *clip);
    }
}

// Puts the graph's own clips back into every slot, so overrides stop showing until OverrideClips
// is called again. The result of FindClip is used unchecked because AnimatorGraph::Describe has
// already looked up each of these names.
void Animator::Rewind() {
    const std::vector<std::string>& names = m_graph->Machine().clipNames;
    for (size_t index = 0; index < names.size(); ++index) m_player->SetClip(index, *m_graph->FindClip(names[index]));
    m_player->Rewind();
}

// The callback holds a bare pointer to this animator; the subscription in m_advancing is what
// OnSwitchedOff ends to stop the calls.
void Animator::OnSwitchedOn() {
    m_advancing = GetWorld().On(Phase::Animation).Subscribe([this] { Advance(Time::Delta()); });
}

void Animator::OnSwitchedOff() {
    m_advancing.End();
}

// Bones are posed before anything is reported, so listeners see this frame's pose. Reports precede
// the updates, so a behaviour hears that its state was entered before it is first updated there.
void Animator::Advance(float deltaTime) {
    m_player->Advance(deltaTime);
    if (m_posesBones) ApplyPose();
    m_player->TakeHappenings(m_happenings);
    for (const AnimationPlayer::Happening& happening : m_happenings) Guarded([&] { Report(happening); });
    // The current state is asked afresh for each behaviour, because an earlier one receives the
    // animator and may have changed the state.
    for (const auto& [layer, state, behaviour] : m_behaviours) {
        if (m_player->CurrentState(layer) == state) behaviour->OnStateUpdated(*this);
    }
}

void Animator::ApplyPose() {
    const std::span<const BonePose> pose = m_player->Mix();
    // Each bone is looked up by name once, and later frames go by index. With 10 bones known and a
    // pose of 12, only 10 and 11 are looked up. A missing bone still takes an empty entry, which
    // keeps m_bones in step with the pose and limits the warning to one.
    while (m_bones.size() < pose.size()) {
        const std::string& name = m_player->Bones()[m_bones.size()];
        m_bones.push_back(m_skeleton.ValueOr(name, {}));
        if (!m_skeleton.Contains(name)) Log::Warning("{}: a clip moves the bone '{}', which is not there", Owner().Path(), name);
    }
    for (size_t index = 0; index < pose.size(); ++index) {
        const Bone& bone = m_bones[index];
        SceneObject* object = bone.object.Get();
        // Covers both a bone that was never found and an object that has gone since; the other
        // bones are still posed.
        if (!object) continue;
        // The turn goes on the right, so it acts in the bone's resting axes, while the shift is
        // added in the parent's space. An identity turn and a zero shift give the rest pose.
        object->SetLocalRotation(bone.restRotation * pose[index].turn);
        object->SetLocalPosition(bone.restPosition + pose[index].shift);
    }
}

// Clip events go out through the signal, whatever their state. Any other happening reaches only
// the behaviours placed on that very layer and state, and a kind that is not StateEntered counts
// as an exit.
void Animator::Report(const AnimationPlayer::Happening& happening) {
    using Kind = AnimationPlayer::Happening::Kind;
    if (happening.kind == Kind::ClipEvent) return clipEvent.Emit(*happening.event);
    for (const auto& [layer, state, behaviour] : m_behaviours) {
        if (layer != happening.layer || state != happening.state) continue;
        if (happening.kind == Kind::StateEntered) {
            behaviour->OnStateEntered(*this, m_player->StateLength(layer, state));
        } else {
            behaviour->OnStateExited(*this);
        }
    }
}

}  // namespace Engine
