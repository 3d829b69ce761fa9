/*
 * Reads the clan's bonus from the player's details and passes it to the dispatcher as an ordinary
 * request for the unit's controller.
 */
#include "game/combat/buffs/clan_buff.h"

#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

void AddClanBuff(IBuffDispatcher& buffs, IUnitBehaviour& unit, const ILogger& logger) {
    const SharedPlayer& player = unit.PlayerData();
    if (!player) return;
    const PlayerDetails& details = player->Details();
    // A negative id means that no bonus is in force; 0 counts as a real id.
    if (details.clanBuff < 0) return;
    if (logger.IsLogEnabled())
        logger.Log("Apply clan buff {0}, lvl {1}, isPremium {2}", details.clanBuff, details.clanBuffLevel, details.clanIsVip);
    buffs.AddBuff(unit.BuffController(), -1, details.clanBuff, details.clanBuffLevel, details.clanIsVip, false);
}

}  // namespace Orv
