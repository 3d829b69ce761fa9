#pragma once

#include "game/contracts/economy/donation_type.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// A request for the bank's page, as a `Message::DataRequest` for `GetBankItems` carries it to the bank.
struct BankPageRequest {
    DataType type = DataType::UI;
    DataKey key = DataKey::GetBankItems;
    DonationType donation{};      ///< The page's tab.
    bool isOnlyWhenSold = false;  ///< The page opens only when the bank sells that tab's kind.
};

}  // namespace Orv
