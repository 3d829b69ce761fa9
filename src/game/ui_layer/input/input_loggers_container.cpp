/*
 * Picks an axis's value by magnitude but returns it signed: 0.5 and -0.8 give -0.8, and no senders
 * give 0.
 */
#include "game/ui_layer/input/input_loggers_container.h"

namespace Orv {

float InputLoggersContainer::GetAxis(Axis axis) const {
    float strongest = 0;
    for (const auto& [sender, logger] : m_loggers) {
        const float value = logger.ValueOr(axis, 0);
        if (sender != InputSender::Archive && std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

}  // namespace Orv
