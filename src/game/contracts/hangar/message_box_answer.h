#pragma once

#include <optional>

#include "game/contracts/economy/donation_type.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The player's answer to a message box, as `KelEvent::MessageBoxResult` and then `Message::MessageBoxResult` carry it.
struct MessageBoxAnswer {
    MessageBoxType type{};
    bool isAccepted = false;
    /// For a box about too little money: the currency of the bank's page that the answer opens.
    std::optional<DonationType> donation;

    /// The bag [type, isAccepted, donation], without the donation when there is none.
    Parameters ToParameters() const;
    static MessageBoxAnswer FromParameters(const Parameters& parameters) { return Unpack<MessageBoxAnswer>(parameters); }
};

}  // namespace Orv
