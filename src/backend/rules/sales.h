#pragma once

#include <cstdint>
#include <optional>

#include "backend/server/call.h"

/// Sales that run on days of the week, kits that the bank offers each player, and the operators' notices.
namespace Backend {

/// When the run of a sale that is on now ends, in Unix seconds. A sale names its "days" of the week, 1 for Monday to 7 for
/// Sunday, and runs until the midnight (UTC) after the last of them in a row; one without days runs all week.
std::optional<std::int64_t> SaleEnd(const Json& sale, std::int64_t now);

/// The sales of "DiscountOfferItems" that are on now, each with its "endTime".
Json RunningSales(const Json& offerItems, std::int64_t now);

/// The kit of this id while it is on, with the player's purchases of it counted; else null.
Json RunningKit(const Call& call, const Json& id);
/// Gives the player all that the kit holds, once more than its limit allows is refused.
void DeliverKit(Call& call, const Json& kit);

/// Puts the kits that are on into the profile's "SpecialOffers", and the notices that have not been answered, and are due,
/// into its "Notifications".
void OfferKitsAndNotices(Call& call);
/// The player has answered the notice; it is not offered again.
void ForgetNotice(Call& call, int id);

}  // namespace Backend
