/*
 * Turns the slots into a bus bag and back; the type goes first, so that readers can recognise the
 * bag.
 */
#include "game/game_data/catalogue/slots_message.h"

#include "game/contracts/game_data/kinds.h"

namespace Orv {

Parameters SlotsMessage::ToParameters() const {
    return {ServerDataType::Slots, startSlots, prices};
}

SlotsMessage SlotsMessage::FromParameters(const Parameters& parameters) {
    return {.startSlots = parameters.Get<int>(), .prices = parameters.Get<std::vector<CurrencyValue>>()};
}

}  // namespace Orv
