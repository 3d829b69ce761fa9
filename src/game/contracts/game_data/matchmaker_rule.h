#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// How a bot fights.
ENUM(BotBehaviours, Target, Fighter, Agressor, TutorialBot, RotateInPlace);

/// How players up to some number of battles are mixed: weights for rooms up to two groups from their own, and for those rooms'
/// bots.
class MatchmakerRule {
public:
    static constexpr int BEFORE_PREVIOUS_GROUP_DELTA = -2;
    static constexpr int AFTER_NEXT_GROUP_DELTA = 2;

    using BotChances = OrderedMap<BotBehaviours, int>;

    static MatchmakerRule FromDictionary(const Json& record);
    /// The first rule whose limit lies above `battles`, or else the last; null when there is none at all.
    static const MatchmakerRule* Select(std::span<const MatchmakerRule> rules, int battles);

    int BattlesLimit() const { return m_battlesLimit; }
    /// The weight of a room of `roomLevel` for a player of `ownGroup`.
    int CalcGroupPriority(int ownGroup, int roomLevel) const;
    /// For a room that lies `groupDelta` groups above the player's; empty when that is too far.
    BotChances BotTypeChances(int groupDelta) const;
    std::string ToString() const;

private:
    /// The chances for a room at one distance in groups.
    struct Position {
        int roomChance = 0;
        BotChances botChances;
    };

    const Position* Find(int groupDelta) const;

    int m_battlesLimit = 0;
    std::array<Position, AFTER_NEXT_GROUP_DELTA - BEFORE_PREVIOUS_GROUP_DELTA + 1> m_positions;
};

}  // namespace Orv
