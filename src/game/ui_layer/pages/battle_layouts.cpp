/*
 * Switches the battle's windows between fighting, spectating, the players' table and hidden, and
 * opens or closes the unit selection over them. BattleLayout records the mode, then shows the
 * fighting set itself or leaves the rest to HideBattleLayout. That one mostly disables windows,
 * and EnableOrShow brings them back. ToggleUnitSelection sits on top: opening asks for
 * PlayersTable, closing for Normal.
 */
#include "engine/scene/world.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/battle_window_setups.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/page_manager.h"

namespace Orv {
namespace {
/// The windows that each battle layout shows or hides.
namespace BattleWindowSets {

KelWindows FightingWindows() {
    using enum KelWindow;
    return {BattleIndicators, BattleCenter,         BattleLog,  BattleJoystick,     BattleJoystickTurret, BattleTeams,
            BattleEquipment,  BattleScoreOfCommand, BattleChat, BattleCaptureBases, BattleAmmunition,     BattleMiniMap,
            BattleDebuff};
}

KelWindows SpectatingWindows() {
    using enum KelWindow;
    return {BattleIndicators, BattleCaptureBases, BattleScoreOfCommand, BattleTeams,
            BattleLog,        BattleSpectator,    BattleCenter,         BattleJoystickTurret};
}

// What the player needs to drive a unit; every mode but Normal disables it.
KelWindows UnitWindows() {
    using enum KelWindow;
    return {BattleEquipment,      BattleAmmunition, BattleControls,  BattleJoystick,
            BattleJoystickTurret, BattleDebuff,     BattleBinoculars};
}

KelWindows FieldWindows() {
    using enum KelWindow;
    return {BattleIndicators, BattleCaptureBases, BattleScoreOfCommand, BattleTeams,
            BattleMiniMap,    BattleLog,          BattleSpectator,      BattleCenter};
}

}  // namespace BattleWindowSets
}  // namespace

void PageManager::BattleLayout(BattleLayoutMode mode) {
    using enum KelWindow;
    // Spectating sticks: once m_isSpectator is set, a request for Normal becomes Spectator until
    // the hangar's layout clears the flag. Hidden and PlayersTable pass unchanged.
    if (mode == BattleLayoutMode::Spectator || (mode == BattleLayoutMode::Normal && m_isSpectator)) {
        mode = BattleLayoutMode::Spectator;
        m_isSpectator = true;
        // Otherwise closing the unit selection would leave a spectator without the battle's
        // windows.
        m_dontShowUiAfterUnitSelection = false;
    }
    // Recorded before the branch because HideBattleLayout reads the member, not the argument.
    m_battleLayoutMode = mode;
    if (mode != BattleLayoutMode::Normal) return HideBattleLayout();

    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    // Each link can be null. Without a unit of the player's own the mode is already Normal, but no
    // window changes and unit control is not switched on.
    if (!players || !players->MyPlayer() || !players->MyPlayer()->CurrentUnit()) return;
    KelDebug::Log(KelDebug::Source::Temp, "BattleLayout {0}", mode);
    Hide({KelWindow::Settings, Background, UnitSelection, PlayersLoading});
    EnableOrShowAll(BattleWindowSets::FightingWindows());
    Event(KelEvent::BattleUIInited);
    ui->Event(Message::BattleUnitControl, SwitchMessage{.isOn = true}.ToParameters());
}

void PageManager::HideBattleLayout() {
    using enum KelWindow;
    const bool isSpectating = m_battleLayoutMode == BattleLayoutMode::Spectator;
    if (isSpectating) Hide({KelWindow::Settings, Background, UnitSelection});
    // This has to run before the spectating set is shown, because BattleJoystickTurret is in both
    // sets and would otherwise end up disabled.
    DisableWindows(BattleWindowSets::UnitWindows());
    Hide(BattleChat);
    isSpectating ? EnableOrShowAll(BattleWindowSets::SpectatingWindows()) : DisableWindows(BattleWindowSets::FieldWindows());
}

void PageManager::EnableOrShow(KelWindow window) {
    // Locked windows and windows that the game lacks are passed over silently, so the sets can
    // list them without a check.
    if (!m_lockedWindows.Contains(window) && IsBuilt(window)) KelManager::EnableOrShow(window);
}

void PageManager::EnableOrShowAll(const KelWindows& windows) {
    using enum KelWindow;
    for (const KelWindow window : windows) {
        // The sets name the turret's joystick for every device, and this drops it where the input
        // is not mobile.
        if (window != BattleJoystickTurret || m_input->IsMobile()) EnableOrShow(window);
    }
}

void PageManager::DisableWindows(const KelWindows& windows) {
    for (const KelWindow window : windows) {
        // The controller is null for a window that is not there, so existence is checked first.
        if (WindowExists(window)) GetWindowController(window)->View().Disable();
    }
}

KelParams PageManager::UnitSelectionByPlayer() {
    return LayoutEventOf(LayoutRequestEvent{.window = KelWindow::UnitSelection},
                         UnitSelectionSetup{.cause = WindowShowCause::UserInput});
}

// The same request opens the window or closes it. What happens to an open one depends on two
// causes: the one it was opened for, kept in the statics, and the one in the new request.
void PageManager::ToggleUnitSelection(const KelParams& request) {
    using enum KelWindow;
    if (!WindowExists(UnitSelection)) {
        // After the end of the battle the table no longer opens.
        if (WindowExists(EndBattle) || m_mainData->State().battleEnded) return;
        BattleLayout(BattleLayoutMode::PlayersTable);
        Open(UnitSelection, SetupOf(request));
        Hide(KelWindow::Settings);
        m_isBattleUIInited = true;
        return;
    }

    const WindowShowCause cause = m_statics->unitSelectionCause;
    // For these causes the window stays whatever the request says; a later battle layout in Normal
    // or Spectator mode hides it.
    if (cause == WindowShowCause::UnitSelection || cause == WindowShowCause::UnitSelectionFirst ||
        cause == WindowShowCause::BattleEnd) {
        return;
    }
    Hide(UnitSelection);
    // The player was just looking at the table and now has to choose a unit, so the window is
    // opened again with the new set-up.
    if (SetupOf<UnitSelectionSetup>(request).cause == WindowShowCause::UnitSelection) {
        Open(UnitSelection, SetupOf(request));
    } else if (!m_dontShowUiAfterUnitSelection) {
        // For a spectator BattleLayout turns this Normal into Spectator.
        BattleLayout(BattleLayoutMode::Normal);
    }
}

}  // namespace Orv
