#pragma once

#include <optional>

#include "engine/rooms/room.h"
#include "game/contracts/battle/unit_data.h"
#include "game/contracts/game_data/matchmaker_rule.h"

namespace Orv {

/// The room event that has every client build one unit.
struct SpawnOrder {
    static constexpr std::uint8_t InstantiateUnitEvent = 50;

    /// None for an event that lacks a field, or whose unit is not its sender's to spawn.
    static std::optional<SpawnOrder> Read(const RoomEvent& event);
    Value Content() const;

    int viewId = 0;
    Vec3 position{0};  ///< Metres.
    Quat rotation;
    UnitData unit;
    std::optional<BotBehaviours> botBehaviour;  ///< None for a player's unit.
};

}  // namespace Orv
