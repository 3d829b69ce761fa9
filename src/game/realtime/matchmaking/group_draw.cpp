/*
 * Draws the matchmaking group at random from a rule's priorities, with fixed answers for beginners
 * and for an empty rule list.
 */
#include "game/realtime/matchmaking/group_draw.h"

#include "game/foundation/helpers/random_helpers.h"

namespace Orv {

GroupDraw GroupDraw::For(const PlayerStanding& player, const ServerOptions& options) {
    const auto& rules = options.matchmakerRules;
    const bool isBeginner = player.vehicleGroup == 1 && player.level <= options.playerSandboxLevel;
    if (rules.empty()) return {.group = isBeginner ? kSandboxGroup : player.vehicleGroup};
    if (isBeginner) return {kSandboxGroup, rules.front().BotTypeChances(MatchmakerRule::BEFORE_PREVIOUS_GROUP_DELTA)};

    const MatchmakerRule& rule = *MatchmakerRule::Select(rules, player.battles);
    std::vector<int> weights;
    for (int level = 1; level <= player.topGroup + MatchmakerRule::AFTER_NEXT_GROUP_DELTA; ++level) {
        weights.push_back(rule.CalcGroupPriority(player.vehicleGroup, level));
    }
    // The first weight stands for level 1, hence the + 1: index 2 means group 3, and a unit of
    // group 4 then gets the bot chances for a difference of 1.
    const int level = MiscTools::GetRandomIndex(weights) + 1;
    return {level, rule.BotTypeChances(player.vehicleGroup - level)};
}

}  // namespace Orv
