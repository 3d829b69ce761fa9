#include "game/contracts/ui_layer/control_messages.h"

namespace Orv {

Parameters ButtonMessage::ToParameters() const {
    if (sender == InputSender::None) return {key, mode};
    return {key, mode, sender};
}

ButtonMessage ButtonMessage::FromParameters(const Parameters& parameters) {
    return {.key = parameters.Get<ButtonKey>(), .mode = parameters.Get<ButtonMode>(), .sender = parameters.Get<InputSender>()};
}

Parameters AxisMessage::ToParameters() const {
    return {axis, value, sender};
}

AxisMessage AxisMessage::FromParameters(const Parameters& parameters) {
    return {.axis = parameters.Get<Orv::Axis>(), .value = parameters.Get<float>(), .sender = parameters.Get<InputSender>()};
}

Parameters EnableButtonMessage::ToParameters() const {
    return {key, isEnabled};
}

EnableButtonMessage EnableButtonMessage::FromParameters(const Parameters& parameters) {
    return {.key = parameters.Get<ButtonKey>(), .isEnabled = parameters.Get<bool>()};
}

Parameters EnableAxisMessage::ToParameters() const {
    return {axis, isEnabled};
}

EnableAxisMessage EnableAxisMessage::FromParameters(const Parameters& parameters) {
    return {.axis = parameters.Get<Orv::Axis>(), .isEnabled = parameters.Get<bool>()};
}

Parameters SwitchMessage::ToParameters() const {
    return {isOn};
}

SwitchMessage SwitchMessage::FromParameters(const Parameters& parameters) {
    return {.isOn = parameters.Get<bool>()};
}

}  // namespace Orv
