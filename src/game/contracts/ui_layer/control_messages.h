#pragma once

#include "game/contracts/ui_layer/i_input.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A button as `Message::Button` and `KelEvent::Button` carry a press: the key, its moment and who pressed it. Every kind
/// of button begins with its key, so a reader that wants only the key reads this.
struct ButtonMessage {
    ButtonKey key{};
    ButtonMode mode{};
    std::optional<InputSender> sender;  ///< None where a screen pressed it.

    /// The bag [key, mode, sender].
    Parameters ToParameters() const { return Pack(*this); }
    static ButtonMessage FromParameters(const Parameters& parameters) { return Unpack<ButtonMessage>(parameters); }
};

/// A key alone, as a screen's button sends it with `KelEvent::Button` (the players' table, a zoom, the settings) and the
/// screens' input with `KelEvent::Input`; read as a `ButtonMessage`, its moment is `Down`.
struct ScreenKeyMessage {
    ButtonKey key{};
};

/// An axis as `Message::Axis` carries it: the axis, its value and who moved it.
struct AxisMessage {
    Orv::Axis axis{};
    float value = 0;  ///< The input action's value as it reads it (no unit); 0 at rest.
    InputSender sender{};

    /// The bag [axis, value, sender].
    Parameters ToParameters() const;
    static AxisMessage FromParameters(const Parameters& parameters) { return Unpack<AxisMessage>(parameters); }
};

/// Lets a button through to the player's unit or holds it back, as `Message::EnableButton` carries it.
struct EnableButtonMessage {
    ButtonKey key{};
    bool isEnabled = false;

    /// The bag [key, isEnabled].
    Parameters ToParameters() const;
    static EnableButtonMessage FromParameters(const Parameters& parameters) { return Unpack<EnableButtonMessage>(parameters); }
};

/// Lets an axis through to the player's unit or holds it back, as `Message::EnableAxis` carries it.
struct EnableAxisMessage {
    Orv::Axis axis{};
    bool isEnabled = false;

    /// The bag [axis, isEnabled].
    Parameters ToParameters() const;
    static EnableAxisMessage FromParameters(const Parameters& parameters) { return Unpack<EnableAxisMessage>(parameters); }
};

/// A switch that one sender turns: whether the player controls the unit (`Message::BattleUnitControl`) or whether the
/// console is open (`Message::ConsoleStatusChanged`).
struct SwitchMessage {
    bool isOn = false;

    /// The bag [isOn].
    Parameters ToParameters() const;
    static SwitchMessage FromParameters(const Parameters& parameters) { return Unpack<SwitchMessage>(parameters); }
};

}  // namespace Orv
