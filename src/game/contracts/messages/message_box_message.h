#pragma once

#include <optional>
#include <string>

#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A message box that is asked for, as `KelEvent::MessageBox` carries it and the box's set-up reads it. The texts are keys
/// of the texts' tables.
struct MessageBoxMessage {
    MessageBoxType type = MessageBoxType::None;
    std::string title;
    std::string text;
    std::optional<std::string> accept;   ///< The accepting button's; "UI_OK" when there is none.
    std::optional<std::string> cancel;   ///< The cancelling button's; without one the box has one button.
    std::optional<Currency> prices;      ///< What is asked for, in both currencies.
    std::optional<CurrencyValue> price;  ///< What is asked for, in one currency, where no prices are given.
    IUIUnit* unit = nullptr;             ///< The unit that the box offers for sale; none for other boxes.
};

}  // namespace Orv
