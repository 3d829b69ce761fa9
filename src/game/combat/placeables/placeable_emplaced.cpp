/*
 * Turns a laid device's record into the event's flat list of values and back. Both directions rely
 * on one order of places, so a value that is added, dropped or moved has to change in
 * `EmplacedPlace`, `ToInfo` and `FromInfo` together.
 */
#include "game/combat/placeables/placeable_emplaced.h"

namespace Orv {
namespace {

/// The places of the list.
enum EmplacedPlace : std::size_t { kBattleId, kConsumableId, kSourcePlayer, kPosition, kLevel, kPremium, kTime, kPlaces };

}  // namespace

EventInfo_U PlaceableEmplaced::ToInfo() const {
    return EventInfo_U{battleId, consumableId, sourcePlayerId, position, level, isPremium, emplaceTime};
}

std::optional<PlaceableEmplaced> PlaceableEmplaced::FromInfo(const EventInfo_U& info) {
    const auto& values = info.objects;
    // Seven values are needed. The count is checked before a place is indexed, and values past the
    // seventh are ignored.
    if (values.size() < kPlaces) return std::nullopt;
    const bool isShaped = values[kBattleId].Is<int>() && values[kConsumableId].Is<int>() && values[kSourcePlayer].Is<int>() &&
                          values[kPosition].Is<Vec3>() && values[kLevel].Is<int>() && values[kPremium].Is<bool>() &&
                          values[kTime].Is<double>();
    // One value of the wrong type rejects the whole list: a level that arrives as a double gives
    // no record, not a default level.
    if (!isShaped) return std::nullopt;
    return PlaceableEmplaced{.battleId = values[kBattleId].Get<int>(),
                             .consumableId = values[kConsumableId].Get<int>(),
                             .sourcePlayerId = values[kSourcePlayer].Get<int>(),
                             .position = values[kPosition].Get<Vec3>(),
                             .level = values[kLevel].Get<int>(),
                             .isPremium = values[kPremium].Get<bool>(),
                             .emplaceTime = values[kTime].Get<double>()};
}

}  // namespace Orv
