/*
 * Turns device state into named actions once a frame. `Load` sorts the bindings under their
 * actions, and `Update` sums them into a state for each action and then calls the listeners.
 * Queries such as `IsHeld` read the stored state, so their answers stay the same until the next
 * update.
 */
#include "engine/input/input_actions.h"

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/input/input.h"

namespace Engine {

InputActions::Binding InputActions::ReadBinding(const std::string& category, const std::string& action, const Json& json) {
    const std::string& name = (json.IsString() ? json : json["from"]).AsString();
    const float scale = json["scale"].AsFloat(1);
    if (json["touch"].IsInt()) return {category, json["touch"].AsInt(), scale};
    // `PadLeftTrigger` and `PadRightTrigger` are names in both enums. Trying `Analog` first makes
    // them graded values rather than buttons.
    if (const auto analog = ParseEnum<Analog>(name)) return {category, *analog, scale};
    if (const auto key = ParseEnum<Key>(name)) return {category, *key, scale};
    throw DataError(fmt::format("Input action '{}/{}': there is no control {}", category, action, json.Dump()));
}

void InputActions::Load(const Json& categories) {
    // Everything is parsed into this list first, so an exception from `ReadBinding` leaves the
    // current bindings untouched.
    std::vector<std::pair<std::string, Binding>> loaded;
    for (const auto& [category, actions] : categories.Members()) {
        for (const auto& [action, bindings] : actions.Members()) {
            for (const Json& binding : bindings.Items()) loaded.emplace_back(action, ReadBinding(category, action, binding));
        }
    }
    // Clears the bindings but keeps the actions, whose listeners and state must outlast a reload.
    // An action that gets no new bindings evaluates to 0 and comes up if it was held.
    for (auto& [name, action] : m_actions) action.bindings.clear();
    for (auto& [name, binding] : loaded) {
        binding.isOn = IsCategoryEnabled(binding.category);
        m_actions[name].bindings.push_back(binding);
    }
}

void InputActions::SetCategoryEnabled(std::string_view category, bool isOn) {
    if (isOn) {
        m_disabledCategories.erase(std::string(category));
    } else {
        // The set is kept beside the flags in the bindings so that a later `Load` can give new
        // bindings the right flag.
        m_disabledCategories.emplace(category);
    }
    for (auto& [name, action] : m_actions) {
        for (Binding& binding : action.bindings) {
            if (binding.category == category) binding.isOn = isOn;
        }
    }
}

std::vector<Key> InputActions::KeysOf(std::string_view action) const {
    const auto found = m_actions.find(action);
    if (found == m_actions.end()) return {};
    std::vector<Key> keys;
    for (const Binding& binding : found->second.bindings) {
        if (const Key* key = std::get_if<Key>(&binding.source)) keys.push_back(*key);
    }
    return keys;
}

Subscription InputActions::Listen(std::string_view action, ButtonPhase phase, std::function<void()> callback) {
    // Creates an action that is not known yet, so listening may come before `Load`.
    return m_actions[std::string(action)].listeners[static_cast<int>(phase)].Subscribe(std::move(callback));
}

void InputActions::Update(const Input& input) {
    updating.Emit();
    // Every state is ready before the first listener runs, so a listener can ask about other
    // actions and gets this frame's answer.
    for (auto& [name, action] : m_actions) action.state = Evaluate(action, input);
    // A listener may add actions, which leaves a map's iterators valid.
    for (auto& [name, action] : m_actions) {
        // The names must follow the order of `ButtonPhase`, which `Listen` uses as the index.
        auto& [down, held, up] = action.listeners;
        if (action.state.wasPressed) down.Emit();
        if (action.state.isHeld) held.Emit();
        if (action.state.wasReleased) up.Emit();
    }
}

InputActions::State InputActions::StateOf(std::string_view action) const {
    const auto found = m_actions.find(action);
    return found == m_actions.end() ? State{} : found->second.state;
}

InputActions::State InputActions::Evaluate(const Action& action, const Input& input) const {
    float unbounded = 0;
    float bounded = 0;
    float limit = 0;
    for (const Binding& binding : action.bindings) {
        if (!binding.isOn) continue;
        const Analog* analog = std::get_if<Analog>(&binding.source);
        // A finger on a pad moves as freely as the mouse.
        const bool isFree = analog ? IsOnMouse(*analog) : std::holds_alternative<int>(binding.source);
        (isFree ? unbounded : bounded) += Read(binding, input) * binding.scale;
        limit = std::max(limit, std::abs(binding.scale));
    }
    // With scales of 1, a held key and a stick at 0.7 add up to 1.7 and are cut to 1; a mouse
    // share of 3 is added whole and gives 4. Opposite keys cancel out.
    const float value = unbounded + Clamp(bounded, -limit, limit);
    // A negative value is an axis reading but does not hold the button.
    const bool isHeld = value > 0;
    // `action.state` is still last frame's here, since `Update` stores the result afterwards;
    // comparing the two finds the edges.
    return {value, isHeld, isHeld && !action.state.isHeld, !isHeld && action.state.isHeld};
}

float InputActions::Read(const Binding& binding, const Input& input) const {
    if (const Key* key = std::get_if<Key>(&binding.source)) {
        // A tap within one frame counts as held for that frame.
        return input.IsHeld(*key) || input.WasPressed(*key);
    }
    if (const Analog* analog = std::get_if<Analog>(&binding.source)) return input.Read(*analog);
    // An element that was never set reads as 0; one that was set keeps its value until it is set
    // again.
    const auto element = m_touchElements.find(std::get<int>(binding.source));
    return element == m_touchElements.end() ? 0 : element->second;
}

}  // namespace Engine
