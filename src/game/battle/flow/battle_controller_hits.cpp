/*
 * Turns hit events into the local player's damage and kill statistics and carries out the death of
 * a killed unit. OnCreated subscribes both handlers. Damage looks up both sides among the
 * registered units, while a kill goes through the player list and its players' current units.
 */
#include "game/battle/flow/battle_controller.h"
#include "game/battle/flow/hit_events.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {
namespace {

// A unit without a buff controller yields an empty list, so the deed can be filled without further
// checks.
std::vector<int> DebuffsOf(const IUnitBehaviour& unit) {
    return unit.BuffController() ? unit.BuffController()->ActiveDeBuffs().Keys() : std::vector<int>();
}

std::vector<int> BuffsOf(const IUnitBehaviour& unit) {
    return unit.BuffController() ? unit.BuffController()->ActiveBuffs().Keys() : std::vector<int>();
}

// Gives 0 for a unit that has no current weapon.
int WeaponOf(const IUnitBehaviour& unit) {
    return unit.CurrentWeapon() ? unit.CurrentWeapon()->Parameters().BaseInfo().ID() : 0;
}

}  // namespace

void BattleController::OnUnitTakesDamage(const ShellHitInfo& hit) {
    const IUnitBehaviour* victim = GetUnitByPlayerID(hit.victimId);
    const IUnitBehaviour* attacker = GetUnitByPlayerID(hit.attackerId);
    // Only hits by this client's own unit count. Damage to oneself is left out, and so is a hit
    // whose victim or attacker is no longer registered.
    if (!victim || !attacker || victim == attacker || !attacker->IsMine()) return;
    Event(Message::StatisticUpdate, Pack(DamageDeed{.unitId = attacker->Data().unitId,
                                                    .victimUnitId = victim->Data().unitId,
                                                    .damage = static_cast<float>(hit.damage),
                                                    .ammunitionId = hit.ammoID,
                                                    .victimPlayerId = victim->Data().innerId,
                                                    .weaponId = WeaponOf(*attacker),
                                                    .victimDebuffs = DebuffsOf(*victim),
                                                    .attackerDebuffs = DebuffsOf(*attacker),
                                                    .victimBuffs = BuffsOf(*victim)}));
}

void BattleController::OnUnitKilled(const ShellHitInfo& hit) {
    m_logger->Log("BattleController.OnMySideAttacker: victim '{}', attacker: '{}'", hit.victimId, hit.attackerId);
    const SharedPlayer victim = m_playerListInfo->GetPlayer(hit.victimId);
    // Checked ahead of the next line, which treats a destroyed victim as an error; a repeated
    // report is expected and only logged.
    if (IsRepeatedKill(victim.get())) return m_logger->Log("A repeated kill of {} changes nothing", hit.victimId);
    if (!victim || !victim->CurrentUnit() || victim->IsDestroyed()) return m_logger->Error("OnVehicleKilled() {}", hit.victimId);
    victim->CurrentUnit()->HPSystem()->Death(hit.attackerId);
    if (victim->IsMe()) m_playerInBattle = false;

    const SharedPlayer me = m_playerListInfo->MyPlayer();
    // The death above applies whoever the attacker was, but the deed is for the local player's
    // kills alone. Killing oneself earns none: with attacker, victim and local player all 5, the
    // last condition returns.
    if (!me || me->ID() != hit.attackerId || !me->CurrentUnit() || me == victim) return;
    Event(Message::StatisticUpdate, Pack(KillDeed{.unitId = me->CurrentUnitID(),
                                                  .playerId = me->CurrentUnit()->Data().innerId,
                                                  .victimUnitId = victim->CurrentUnitID(),
                                                  .victimPlayerId = victim->CurrentUnit()->Data().innerId}));
}

}  // namespace Orv
