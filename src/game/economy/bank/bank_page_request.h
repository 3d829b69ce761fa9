#pragma once

#include <optional>
#include <string>

#include "game/contracts/economy/donation_type.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// A request for the bank's page, as a `Message::DataRequest` for `GetBankItems` carries it to the bank, which lays the
/// page out with it as the bank's window's set-up. The bank button asks for the page alone, so each of the rest may be
/// left out.
struct BankPageRequest {
    DataType type = DataType::UI;
    DataKey key = DataKey::GetBankItems;
    std::optional<DonationType> donation;  ///< The page's tab; none keeps the one shown.
    std::optional<bool> isOnlyWhenSold;    ///< The page opens only when the bank sells that tab's kind.
    std::optional<std::string> itemId;     ///< The product that the page points at.
};

}  // namespace Orv
