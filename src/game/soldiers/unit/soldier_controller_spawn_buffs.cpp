#include "game/combat/buffs/clan_buff.h"
#include "game/soldiers/unit/soldier_controller.h"

namespace Orv {

void SoldierController::ApplySpawnBuffs() {
    UseConsumablesByType(EntityType::Perk);
    // Another client's copy hears of the bonus from the soldier's own client, with the rest of its buffs.
    if (IsMine() && m_buffDispatcher) AddClanBuff(*m_buffDispatcher, *this, *m_logger);
}

}  // namespace Orv
