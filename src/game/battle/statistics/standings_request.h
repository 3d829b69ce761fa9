#pragma once

#include <optional>

#include "game/contracts/battle/request_scores_type.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// The screens' request for a player's card or for the ratings, as a `Message::DataRequest` for the screens carries it to
/// the statistics.
struct StandingsRequest {
    DataType type = DataType::UI;
    DataKey key = DataKey::None;              ///< `PlayerStat` or `GetScore`.
    std::optional<int> playerId;              ///< Whose card.
    std::optional<RequestScoresType> scores;  ///< Why the ratings are asked for; none for the player's own asking.
};

}  // namespace Orv
