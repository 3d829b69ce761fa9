/*
 * Turns the JSON of parameters and layers into a machine that refers to everything by index, and
 * shares out the weights of blended clips. Parse reads the parameters first, because conditions,
 * blend axes, speeds and layer weights are resolved against them. Clip names are gathered while
 * the states are read. An unknown parameter or state throws a runtime_error, which
 * AnimatorGraph::Describe reports; clip names are checked there, not here.
 */
#include "engine/animation/state_machine.h"

#include <charconv>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kDefaultFade = 0.15f;  ///< Seconds.

// Gives names.size() for a name that is not in the list, which the callers test for.
size_t IndexOf(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<size_t>(std::ranges::find(names, name) - names.begin());
}

size_t RequireParameter(const StateMachine& machine, std::string_view name) {
    if (const auto index = machine.FindParameter(NameHash(name))) return *index;
    throw std::runtime_error(fmt::format("unknown parameter '{}'", name));
}

// Only text names a parameter; with anything else the setting has none.
std::optional<size_t> NamedParameter(const StateMachine& machine, const Json& name) {
    return name.IsString() ? std::optional(RequireParameter(machine, name.AsString())) : std::nullopt;
}

// Reads three forms: `!grounded` holds below 0.5, `jump` above 0.5, and `speed>2` above 2. Blanks
// around the sign are not skipped: everything before it is the name, and from_chars takes no
// leading white space.
StateMachine::Condition ReadCondition(const StateMachine& machine, std::string_view text) {
    if (text.starts_with('!')) return {.parameter = RequireParameter(machine, text.substr(1)), .above = false};
    const size_t sign = text.find_first_of("<>");
    StateMachine::Condition condition{.parameter = RequireParameter(machine, text.substr(0, sign))};
    if (sign == std::string_view::npos) return condition;
    condition.above = text[sign] == '>';
    if (std::from_chars(text.data() + sign + 1, text.data() + text.size(), condition.threshold).ec != std::errc{}) {
        throw std::runtime_error(fmt::format("no number in the condition '{}'", text));
    }
    return condition;
}

std::vector<StateMachine::Transition> ReadTransitions(const StateMachine& machine, const Json& list,
                                                      const std::vector<std::string>& states) {
    std::vector<StateMachine::Transition> transitions;
    for (const Json& source : list.Items()) {
        // This reference stays good for the whole pass, since the list grows only at the start of
        // the next one.
        StateMachine::Transition& transition = transitions.emplace_back();
        transition.state = IndexOf(states, source["state"].AsString());
        if (transition.state == states.size())
            throw std::runtime_error(fmt::format("unknown state '{}'", source["state"].AsString()));
        transition.after = source["after"].AsFloat();
        transition.fade = source["fade"].AsFloat(kDefaultFade);
        for (const Json& text : source["when"].Items()) {
            const auto& condition = transition.conditions.emplace_back(ReadCondition(machine, text.AsString()));
            // One condition on a trigger is enough to mark the transition. The flag can be read
            // here because Parse has finished the parameters by now.
            transition.isTriggered |= machine.parameters[condition.parameter].isTrigger;
        }
    }
    return transitions;
}

// States that play the same clip share one slot, so overriding that name in Animator changes all
// of them. For a new name, the index found is the old size, which is the place it is then pushed
// to.
size_t UseClip(StateMachine& machine, const std::string& name) {
    const size_t index = IndexOf(machine.clipNames, name);
    if (index == machine.clipNames.size()) machine.clipNames.push_back(name);
    return index;
}

StateMachine::State ReadState(StateMachine& machine, const Json& source, const std::vector<std::string>& states) {
    StateMachine::State state;
    if (source.Contains("clip")) state.motions.push_back({UseClip(machine, source["clip"].AsString())});
    const Json& blend = source["blend"];
    // Each point is a list of clip name, x and y. A plain clip has no point and stands at 0, 0.
    for (const Json& point : blend["points"].Items()) {
        state.motions.push_back({UseClip(machine, point[0].AsString()), {point[1].AsFloat(), point[2].AsFloat()}});
    }
    state.blendX = NamedParameter(machine, blend["x"]);
    state.blendY = NamedParameter(machine, blend["y"]);
    state.speed = source["speed"].AsFloat(1);
    state.speedParameter = NamedParameter(machine, source["speedParameter"]);
    // Kept as JSON, because each animator makes its own behaviour objects from it.
    state.behaviours = source["behaviours"];
    state.transitions = ReadTransitions(machine, source["to"], states);
    return state;
}

StateMachine::Layer ReadLayer(StateMachine& machine, const Json& source) {
    StateMachine::Layer layer;
    layer.name = source["name"].AsString();
    layer.isAdditive = source["additive"].AsBool();
    layer.weight = source["weight"].AsFloat(1);
    // The same entry serves twice: a number is a fixed weight, while text names the parameter that
    // gives it.
    layer.weightParameter = NamedParameter(machine, source["weight"]);
    // All names are collected before any state is read, so a transition can lead to a later state.
    // States are added in this order, which makes a place in the names the index of the state as
    // well.
    const std::vector<std::string> names = source["states"].Members().Keys();
    // Each layer needs a state to be in: Animator::CurrentState indexes the list without a check.
    if (names.empty()) throw std::runtime_error(fmt::format("the layer '{}' has no states", layer.name));
    for (const std::string& name : names)
        layer.states.emplace_back(ReadState(machine, source["states"][name], names)).name = name;
    layer.fromAnyState = ReadTransitions(machine, source["any"], names);
    return layer;
}

}  // namespace

StateMachine StateMachine::Parse(const Json& parameters, const Json& layers) {
    StateMachine machine;
    for (const auto& [name, initial] : parameters.Members()) {
        // A number starts as itself and a flag as 1 or 0, while the text `trigger` marks a
        // trigger.
        machine.parameters.push_back(
            {NameHash(name), initial.AsFloat(initial.AsBool() ? 1.0f : 0.0f), initial.AsString() == "trigger"});
        machine.parameterPlaces.try_emplace(NameHash(name).Value(), machine.parameters.size() - 1);
    }
    for (const Json& layer : layers.Items()) machine.layers.push_back(ReadLayer(machine, layer));
    // Marks parameters read by conditions, both in the transitions of single states and in those
    // from any state. Use as a blend axis, speed or weight does not count.
    const auto markConditions = [&](const std::vector<Transition>& transitions) {
        for (const Transition& transition : transitions)
            for (const Condition& condition : transition.conditions) machine.parameters[condition.parameter].isCondition = true;
    };
    for (const Layer& layer : machine.layers) {
        markConditions(layer.fromAnyState);
        for (const State& state : layer.states) markConditions(state.transitions);
    }
    return machine;
}

std::optional<size_t> StateMachine::FindParameter(NameHash name) const {
    const auto place = parameterPlaces.find(name.Value());
    return place == parameterPlaces.end() ? std::nullopt : std::optional(place->second);
}

// Each motion's share falls from 1 at its own position to 0 at another motion's, measured along
// the line between them, and the smallest result over all others counts. With motions at x 0 and
// 4, a point at x 1 gives 0.75 and 0.25.
void BlendShares(std::span<const StateMachine::Motion> motions, Vec2 point, std::vector<float>& shares) {
    shares.clear();
    float total = 0;
    for (const StateMachine::Motion& motion : motions) {
        float share = 1;
        for (const StateMachine::Motion& other : motions) {
            const Vec2 towards = other.position - motion.position;
            // Skips the motion itself and any at the same position, which would divide by 0.
            // Motions at one position get equal shares.
            if (towards != Vec2(0))
                share = std::min(share, Clamp01(1 - Dot(point - motion.position, towards) / SqrLength(towards)));
        }
        shares.push_back(share);
        total += share;
    }
    // The total is above 0 whenever there is a motion, as the one nearest to the point has at
    // least 0.5 before this step. Without motions the list stays empty and nothing is divided.
    for (float& share : shares) share /= total;
}

}  // namespace Engine
