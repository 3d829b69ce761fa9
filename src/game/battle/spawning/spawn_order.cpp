/*
 * Converts a spawn order to the content of a room event and back. Content and Read have to agree
 * on the order of the fields: position, rotation, player flag, unit and, for bots only, the
 * behaviour.
 */
#include "game/battle/spawning/spawn_order.h"

#include "engine/rooms/network_objects.h"
#include "engine/rooms/stream.h"

namespace Orv {
namespace {

constexpr auto kViewKey = "oid";
constexpr auto kDataKey = "data";

// The sender must have allocated the view id. A player may spawn only a unit of its own, while a
// bot's view has owner 0 and its player id starts at kActorLimit.
bool MaySpawn(int sender, const SpawnOrder& order) {
    if (NetworkObjects::AllocatorOf(order.viewId) != sender) return false;
    const int owner = NetworkObjects::OwnerOf(order.viewId);
    return order.botBehaviour ? owner == 0 && order.unit.playerId >= kActorLimit
                              : owner == sender && order.unit.playerId == sender;
}

}  // namespace

std::optional<SpawnOrder> SpawnOrder::Read(const RoomEvent& event) try {
    const auto content = event.content.Get<ValueMap>();
    const auto data = content.ValueOr(kDataKey, {}).Get<ValueList>();
    StreamReader fields(data, 0);

    // Braces evaluate their items from left to right, so position is read before rotation.
    SpawnOrder order{content.ValueOr(kViewKey, {}).Get<int>(), fields.Read<Vec3>(), fields.Read<Quat>()};
    const bool isPlayer = fields.Read<bool>();
    order.unit = fields.Read<UnitData>();
    if (!isPlayer) order.botBehaviour = fields.AtEnd() ? BotBehaviours::Agressor : static_cast<BotBehaviours>(fields.Read<int>());
    return MaySpawn(event.sender, order) ? std::optional(order) : std::nullopt;
} catch (const MalformedBytes&) {
    return std::nullopt;
}

Value SpawnOrder::Content() const {
    ValueList data{position, rotation, !botBehaviour, Box(unit)};
    if (botBehaviour) data.emplace_back(static_cast<int>(*botBehaviour));
    return ValueMap{{kViewKey, viewId}, {kDataKey, data}};
}

}  // namespace Orv
