/*
 * Reads matchmaking weights from JSON, picks the rule that fits a player's battle count, and
 * answers how much a room or bot type weighs at a given group distance. `FromDictionary` fills one
 * position for each distance, and the look-ups reach them through `Find`, which maps a distance to
 * an array index. Distances beyond two groups weigh 0 and have no bot chances.
 */
#include "game/contracts/game_data/matchmaker_rule.h"

#include "engine/core/text.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

struct PositionKeys {
    const char* room;
    const char* botTail;
};

// The order must follow the distances from -2 to 2, because row i fills position i.
constexpr PositionKeys kKeys[] = {
    {"beforeLastRoomChance", "BeforeLastRoomChance"}, {"lastRoomChance", "LastRoomChance"},
    {"normalRoomChance", "NormalRoomChance"},         {"nextRoomChance", "NextRoomChance"},
    {"afterNextRoomChance", "AfterNextRoomChance"},
};

}  // namespace

MatchmakerRule MatchmakerRule::FromDictionary(const Json& record) {
    // Missing weights count as 0, and negative ones are raised to 0.
    const auto weight = [&](const std::string& key) { return std::max(ExtractOrDefault(record, key, 0), 0); };
    MatchmakerRule rule;
    Extract(record, "battlesLimit", rule.m_battlesLimit);
    for (std::size_t i = 0; i < rule.m_positions.size(); ++i) {
        rule.m_positions[i].roomChance = weight(kKeys[i].room);
        for (const BotBehaviours behaviour : EnumValues<BotBehaviours>()) {
            if (behaviour == BotBehaviours::TutorialBot) continue;
            // The behaviour's name is lower-cased as a whole: `RotateInPlace` at i = 2 reads
            // "rotateinplaceBotNormalRoomChance".
            rule.m_positions[i].botChances.Set(behaviour, weight(ToLower(EnumName(behaviour)) + "Bot" + kKeys[i].botTail));
        }
    }
    return rule;
}

const MatchmakerRule* MatchmakerRule::Select(std::span<const MatchmakerRule> rules, int battles) {
    for (const MatchmakerRule& rule : rules) {
        // Relies on rules sorted by rising limit. With limits 5 and 20, 4 battles take the first
        // rule, 5 take the second, and 30 fall through to the last.
        if (rule.m_battlesLimit > battles) return &rule;
    }
    return rules.empty() ? nullptr : &rules.back();
}

const MatchmakerRule::Position* MatchmakerRule::Find(int groupDelta) const {
    if (groupDelta < BEFORE_PREVIOUS_GROUP_DELTA || groupDelta > AFTER_NEXT_GROUP_DELTA) return nullptr;
    return &m_positions[groupDelta - BEFORE_PREVIOUS_GROUP_DELTA];
}

int MatchmakerRule::CalcGroupPriority(int ownGroup, int roomLevel) const {
    // Own group 4 and room level 6 give distance 2, hence index 4, the last position.
    const Position* position = Find(roomLevel - ownGroup);
    return position ? position->roomChance : 0;
}

MatchmakerRule::BotChances MatchmakerRule::BotTypeChances(int groupDelta) const {
    const Position* position = Find(groupDelta);
    return position ? position->botChances : BotChances();
}

std::string MatchmakerRule::ToString() const {
    // Needs no null check, as the distances asked for below all lie within the range of `Find`.
    const auto chance = [this](int groupDelta) { return Find(groupDelta)->roomChance; };
    return fmt::format("battlesLimit={}, beforeLast={}, last={}, normal={}, next={}, afterNext={}", m_battlesLimit, chance(-2),
                       chance(-1), chance(0), chance(1), chance(2));
}

}  // namespace Orv
