#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

class EventInfo;

/// The hits of one attacker on one victim with one kind of shell, summed. It travels in a `Box`, big-endian.
struct ShellHitInfo {
    static constexpr std::uint8_t kTypeCode = 83;

    int victimId = -1;
    int attackerId = -1;  ///< -1 when unknown.
    int damage = 0;
    ShellType shellType = ShellType::Usual;
    CritZoneType hitDamageZone = CritZoneType::None;  ///< Of the last hit.
    Vec3 lastHitPosition{0};   ///< In the victim's own space in a `ShellHit`, and in the world from there on.
    Vec3 lastHitDirection{0};  ///< In the world; zero when the source has none.
    int universalID = -1;      ///< The weapon or buff behind the last hit.
    int ammoID = -1;           ///< Of the first hit.

    bool operator==(const ShellHitInfo&) const = default;

    Bytes Serialize() const;
    /// Throws `MalformedBytes` for a body that ends before its fields.
    static ShellHitInfo Deserialize(ByteSpan bytes);
};

/// The hit that an event of the dispatcher carries (`ShellHitEvent`); none for any other payload.
std::optional<ShellHitInfo> ShellHitOf(const EventInfo& info);

}  // namespace Orv
