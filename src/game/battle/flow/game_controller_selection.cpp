/*
 * Turns a request for a unit into an offer window, a timed automatic choice, or a direct choice
 * for a player who has not completed the battle tutorial. A request first waits for a room and a
 * team, then goes by its cause and the tutorial state. The lives kept by the unit select
 * controller decide what can be chosen automatically, and UnitBattleSelected announces the choices
 * made here.
 */
#include "engine/rooms/room_client.h"
#include "game/battle/flow/game_controller.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/battle_window_setups.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/logging/i_logger.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void GameController::RequestUnitSelection(WindowShowCause cause) {
    m_logger->Log("Request unit selection");
    if (m_mainData->State().battleEnded) return m_logger->Log("Abort selection because of m_mainData.BattleEnded");
    Start(SelectUnitOnceInTeam(cause));
}

Routine GameController::SelectUnitOnceInTeam(WindowShowCause cause) {
    m_logger->Log("Wait for team from IPlayerListInfo");
    co_await Until([this] { return Rooms().InRoom() && m_playerListInfo->MyTeam() >= 0; });
    m_logger->Log("Request unit selection after wait. Cause {}", cause);

    if (cause == WindowShowCause::BattleEnd) co_return m_logger->Log("Abort selection because BattleEnd");
    if (m_profile->BattleTutorialCompleted()) co_return OfferUnits(cause);
    if (cause == WindowShowCause::UserInput) co_return m_logger->Log("Abort selection because battle tutor not completed");
    m_logger->Log("Auto choose first unit, because battle tutor is not completed");
    // The order must not be empty, as at(0) throws then. This path does not call SelectUnit, so it
    // takes no life itself.
    Event(Message::UnitBattleSelected, {m_mainData->State().installedUnitsOrder.at(0)});
}

void GameController::OfferUnits(WindowShowCause cause) {
    const IUnitHangar* firstAlive = m_unitSelect->GetFirstAliveUnit();
    const int seconds = firstAlive ? firstAlive->RespawnData().respawnTimer : 0;
    // The timer comes first: a window that chooses at once has to cancel it.
    if (const int unitID = AutomaticChoice(cause); unitID >= 0) {
        // A newer choice replaces the pending one, while a request without an automatic choice
        // leaves an earlier timer running.
        m_autoChoose.Stop();
        m_autoChoose = After(*this, static_cast<float>(seconds), [this, unitID] { AutoChoose(unitID); });
    }
    m_playerListController->RefreshMyStat();
    Event(Message::LayoutRequest, LayoutOf(LayoutRequestEvent{.window = KelWindow::UnitSelection,
                                                              .isImmediate = m_battleController->CurrentUnit() == nullptr},
                                           UnitSelectionSetup{.cause = cause, .seconds = seconds}));
}

int GameController::AutomaticChoice(WindowShowCause cause) const {
    // With the order {11, 12, 13} and a favourite of 1, this gives 12 if it has a life left, else
    // the first unit that has one. A negative favourite counts as slot 0.
    if (cause == WindowShowCause::UnitSelectionFirst) {
        const std::vector<int>& order = m_mainData->State().installedUnitsOrder;
        const int favourite = std::max(m_ui->FavoriteSet(), 0);
        if (favourite < std::ssize(order) && m_unitSelect->GetUnitLifes(order[favourite]) > 0) return order[favourite];
    } else if (cause != WindowShowCause::UnitSelection) {
        return -1;
    }
    const IUnitHangar* firstAlive = m_unitSelect->GetFirstAliveUnit();
    return firstAlive ? firstAlive->ID() : -1;
}

void GameController::AutoChoose(int unitID) {
    // The battle may have ended or the last life been used while the timer ran.
    if (m_mainData->State().battleEnded || !m_unitSelect->AllUnitsHasLife()) return;
    // The life is taken before the message goes out, so its receivers see the lower count.
    m_unitSelect->SelectUnit(m_mainData->GetUnitHangar(unitID));
    Event(Message::UnitBattleSelected, {unitID});
}

}  // namespace Orv
