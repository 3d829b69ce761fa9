#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/key.h"

namespace Engine {

class Input;
class Json;

/// The moments of a button. `Held` comes in every frame from the first until the one before `Up`.
enum class ButtonPhase { Down, Held, Up };

/// Named buttons and axes, fed by the bindings of the categories that are switched on. An unknown name is never pressed.
class InputActions {
public:
    /// Replaces the bindings by `{category: {action: [binding, ...]}}`. A binding names a `Key` or an `Analog`, or is
    /// `{"from": name, "scale": number}` or `{"touch": element}`. Throws, and changes nothing, when one is wrong.
    void Load(const Json& categories);

    /// Categories start switched on. Buttons held in one that is switched off come up in the next frame.
    void SetCategoryEnabled(std::string_view category, bool isOn);
    bool IsCategoryEnabled(std::string_view category) const { return !m_disabledCategories.contains(category); }
    /// Sets an element of the on-screen controller; a button is pressed at 1.
    void SetTouchElement(int element, float value) { m_touchElements[element] = value; }

    bool IsHeld(std::string_view action) const { return StateOf(action).isHeld; }
    bool WasPressed(std::string_view action) const { return StateOf(action).wasPressed; }
    bool WasReleased(std::string_view action) const { return StateOf(action).wasReleased; }
    /// The sum of the bindings. Keys and sticks together stay within the largest of their scales; mouse and touch are unbounded.
    float Axis(std::string_view action) const { return StateOf(action).value; }
    /// The keys bound to an action, for hints on screen.
    std::vector<Key> KeysOf(std::string_view action) const;

    [[nodiscard]] Subscription Listen(std::string_view action, ButtonPhase phase, std::function<void()> callback);
    void Update(const Input& input);

    /// Sent before the devices are read: the moment to set touch elements.
    Signal<> updating;

private:
    /// One source of an action: a key, an analogue axis or a touch element.
    struct Binding {
        std::string category;
        std::variant<Key, Analog, int> source;
        float scale = 1;   ///< A factor on the source's value; -1 reverses it.
        bool isOn = true;  ///< Whether its category is switched on, kept here since every action is read every frame.
    };

    /// An action in this frame.
    struct State {
        float value = 0;  ///< -1 to 1 for an axis; 0 or 1 for a key.
        bool isHeld = false;
        bool wasPressed = false;
        bool wasReleased = false;
    };

    /// An action, with who listens to each `ButtonPhase`.
    struct Action {
        std::vector<Binding> bindings;
        State state;
        Signal<> listeners[3];
    };

    static Binding ReadBinding(const std::string& category, const std::string& action, const Json& json);
    State StateOf(std::string_view action) const;
    State Evaluate(const Action& action, const Input& input) const;
    float Read(const Binding& binding, const Input& input) const;

    std::map<std::string, Action, std::less<>> m_actions;
    std::set<std::string, std::less<>> m_disabledCategories;
    std::map<int, float> m_touchElements;
};

}  // namespace Engine
