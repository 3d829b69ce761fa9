/*
 * Keeps, by player id, the units to show on the map together with the ids of those who see them,
 * and tells subscribers to add or remove indicators. Allies enter through Introduce and enemies
 * through UnitDetected. An entry goes when its last viewer is removed or its unit is destroyed.
 * Both the UnitKilled event and the UnitBattleDestroyed message lead to UnitBattleDestroyed.
 */
#include "game/battle/teams/team_manager.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/battle/flow/hit_events.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void TeamManager::Inject(Container& services) {
    services.Fill(m_ui, m_playerListInfo, m_playerListController, m_battleController);
}

void TeamManager::OnFirstFrame() {
    AddSubscriber(*m_ui);
    SubscribeToHit(EventId::UnitKilled, *this, &TeamManager::OnUnitKilled);
}

void TeamManager::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::UnitBattleDestroyed) return;
    if (auto* unit = Unpack<UnitBattleDestroyedMessage>(parameters).unit) UnitBattleDestroyed(*unit);
}

void TeamManager::UnitCreated(IUnitBehaviour& unit) {
    Start(Introduce(unit));
}

// The own team may still be unknown at creation, so this waits for an id of 0 or more. The handle
// is tested again afterwards because the unit may be gone by then. An enemy gets the BattleTeams
// window alone.
Routine TeamManager::Introduce(Handle<IUnitBehaviour> unit) {
    using enum KelWindow;
    co_await Until([this] { return m_playerListInfo->MyTeam() >= 0; });
    if (!unit) co_return;
    std::vector windows{BattleTeams};
    if (unit->Team() == m_playerListInfo->MyTeam()) {
        windows.insert(windows.end(), {BattleMiniMap, BattleIndicators});
        // An ally is entered as its own viewer, so the death of another player cannot empty its
        // set in RemoveViewer.
        m_visibleUnitsOnMap.Set(unit->PlayerID(), {unit, {unit->PlayerID()}});
        unit->SetIsDetected(true);
    }
    SendIndicator(Message::AddIndicator, *unit, IndicationReason::Created, std::move(windows));
    if (unit->UnitBattle()) Event(Message::UnitBattleCreated, {unit});
}

void TeamManager::UnitDetected(IUnitBehaviour* detected, IUnitBehaviour* performer, IndicationReason reason) {
    using enum KelWindow;
    if (!detected || !performer || detected->IsDetected() || detected->IsDead()) return;
    if (detected->Team() == performer->Team() || detected->Team() == m_playerListInfo->MyTeam()) return;
    VisibleUnit& entry = m_visibleUnitsOnMap[detected->PlayerID()];
    // A player id may still hold an earlier unit; replacing the whole entry also drops the viewers
    // of that unit.
    if (entry.unit != detected) entry = {.unit = detected};
    if (!entry.whoView.insert(performer->PlayerID()).second) return;
    detected->SetIsDetected(true);
    SendIndicator(Message::AddIndicator, *detected, reason, {BattleMiniMap, BattleIndicators, BattleTeams});
}

void TeamManager::UnitUndetected(IUnitBehaviour* unit, IUnitBehaviour* performer) {
    if (!unit || !performer || m_playerListController->AreFriendToMe(unit->PlayerID())) return;
    RemoveViewer(unit->PlayerID(), performer->PlayerID());
}

void TeamManager::RemoveViewer(int playerId, int viewerId) {
    using enum KelWindow;
    VisibleUnit* entry = m_visibleUnitsOnMap.Find(playerId);
    if (!entry || entry->whoView.erase(viewerId) == 0 || !entry->whoView.empty()) return;
    // The handle is copied before Erase, which ends the life of what entry points to. BattleTeams
    // is left out of the windows below, so losing sight of a unit does not take it off that one.
    const Handle<IUnitBehaviour> unit = entry->unit;
    m_visibleUnitsOnMap.Erase(playerId);
    if (!unit) return;
    unit->SetIsDetected(false);
    SendIndicator(Message::RemoveIndicator, *unit, IndicationReason::LostAim, {BattleMiniMap, BattleIndicators});
}

void TeamManager::OnUnitKilled(const ShellHitInfo& hit) {
    if (auto* victim = m_battleController->GetUnitByPlayerID(hit.victimId)) return UnitBattleDestroyed(*victim);
    Log::Warning("destroyed unit is NULL! {}", hit.victimId);
}

void TeamManager::UnitBattleDestroyed(IUnitBehaviour& destroyed) {
    using enum KelWindow;
    const int id = destroyed.PlayerID();
    const IUnitBehaviour* current = m_battleController->GetUnitByPlayerID(id);
    // What is known under the id is the next unit's once its player has respawned.
    if (!current || current == &destroyed) {
        m_visibleUnitsOnMap.Erase(id);
        // A dead player sees nothing any more: if 3 was the only viewer of enemy 7, the death of 3
        // hides 7 as LostAim. RemoveViewer can erase during this loop, so the keys walked must not
        // be disturbed by erasing.
        for (int other : m_visibleUnitsOnMap.Keys()) RemoveViewer(other, id);
    }
    destroyed.SetIsDetected(false);
    SendIndicator(Message::RemoveIndicator, destroyed, IndicationReason::Destroyed,
                  {BattleIndicators, BattleMiniMap, BattleTeams});
}

void TeamManager::SendIndicator(Message message, IUnitBehaviour& unit, IndicationReason reason, std::vector<KelWindow> windows) {
    IUnitIndicator* indicator = unit.Indicator();
    if (!indicator) return;
    // The reason is stored on the indicator before the event goes out, so that subscribers can
    // read it there. It is stored even when a dead indicator keeps the add from being sent.
    indicator->SetIndicationReason(reason);
    if (message != Message::AddIndicator || !indicator->IsDead()) {
        Event(message, Pack(IndicatorEvent{.indicator = indicator, .windows = std::move(windows)}));
    }
}

}  // namespace Orv
