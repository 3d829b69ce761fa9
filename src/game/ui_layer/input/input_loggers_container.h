#pragma once

#include "game/contracts/ui_layer/i_input.h"

namespace Orv {

/// The last value of every axis, by who sent it.
class InputLoggersContainer {
public:
    using InputLogger = OrderedMap<Axis, float>;

    const OrderedMap<InputSender, InputLogger>& Loggers() const { return m_loggers; }
    InputLogger& GetLogger(InputSender sender) { return m_loggers[sender]; }
    void SetAxis(InputSender sender, Axis axis, float value) { GetLogger(sender)[axis] = value; }
    float GetAxis(InputSender sender, Axis axis) { return GetLogger(sender).ValueOr(axis, 0); }
    /// The strongest value, and of equals the oldest sender's. What the input service sent itself does not count.
    float GetAxis(Axis axis) const;

private:
    OrderedMap<InputSender, InputLogger> m_loggers;
};

}  // namespace Orv
