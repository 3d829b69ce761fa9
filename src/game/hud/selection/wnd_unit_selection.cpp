/*
 * Runs the window in which a soldier is chosen, which also serves as the players' table and as a
 * screen at the battle's end. OnSetup stores the cause, and Init lays the window out by it,
 * creates the sets, fills the tables and starts the updates. The one-second update refreshes the
 * tables and handles the countdown until it finds m_isUnitAlreadySelected set; then it finishes
 * the selection and stops. Clicks lead to a set, to a player's clan card or to a button's action.
 */
#include "game/hud/selection/wnd_unit_selection.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/player_disconnected_message.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

constexpr int kBackButton = 0;
constexpr int kQuitButton = 1;
constexpr int kChooseButton = 3;
constexpr int kCornerButton = 22;

}  // namespace

void WndUnitSelection::Describe(Fields& fields) {
    BKController::Describe(fields);
    m_tables.Describe(fields);
    m_slots.Describe(fields);
    fields.Required("clanInfo", m_clanInfo);
    fields.Required("bottomPart", m_bottomPart);
    fields.Required("buttonBack", m_buttonBack);
    fields.Required("panelUnitSelection", m_panelUnitSelection);
    fields.Required("setsParent", m_setsParent);
    fields.Required("subtitle", m_subtitle);
    fields.Required("chooseTitle", m_chooseTitle);
    fields.Required("iconDeadUnit", m_iconDeadUnit);
    fields.Required("autoSelectionFill", m_autoSelectionFill);
    fields.Optional("soundOfTimeCountdown", m_soundOfTimeCountdown);
    fields.Optional("soundSelectedVehicle", m_soundSelectedVehicle);
}

void WndUnitSelection::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_battleServer, m_statics);
    m_playerListController = services.Get<IPlayerListController>();
    m_unitSelectController = services.Get<UnitSelectController>();
}

void WndUnitSelection::OnAwake() {
    BKController::OnAwake();
    // The flag is raised by the controller's event and not by this window's own click, so a unit
    // selected from elsewhere is noticed too. UpdateEventHandler acts on it at its next one-second
    // update.
    m_unitSelectController->OnUnitSelected.Subscribe(*this, [this](int) { m_isUnitAlreadySelected = true; });
}

void WndUnitSelection::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<UnitSelectionSetup>(param);
    m_cause = m_statics->unitSelectionCause = setup.cause;
    // Without a choice to make, or without seconds, both fields keep their values. They start at
    // -1, which OnFrame and CountDown take to mean that no countdown runs.
    if (IsChoosing() && setup.seconds) m_remaining = m_total = static_cast<float>(*setup.seconds);
    m_isUnitAlreadySelected = false;
    m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::Fire1, .mode = ButtonMode::Up}));
    SetWidget("Id", "ID " + m_options->PlayerID());
}

void WndUnitSelection::Init() {
    m_tools->PlaySound(sound);
    EnableWidget("Line2", IsChoosing());
    // The room's clock, which the battle is measured on, runs from its opening, before the first soldier is chosen.
    EnableWidget("Note", m_cause == WindowShowCause::UnitSelectionFirst);
    // This has to come before CreateSets: for the players' table it switches m_bottomPart off, and
    // CreateSets shows a set's details at once only while that part is active. The Note above has
    // to be set earlier as well, since CreateSets may switch it on through TellOfReplacedSet, and
    // a later call would hide the message again.
    LayOutForCause();
    CreateSets();
    UpdatePlayers();
    EnableUpdate();
}

void WndUnitSelection::LayOutForCause() {
    using enum WindowShowCause;
    if (m_cause != UnitSelection && m_cause != BattleEnd) ShowTopIndicators();
    if (IsChoosing()) {
        // A scale of 0 hides the tables without deactivating them, so UpdatePlayers goes on
        // refreshing them unseen. ShowTablesOnly brings them back with a scale of 1.
        ScaleTeamPanels(0);
        if (m_remaining > 0) ShowCountdown(ToInt(m_remaining));
    } else if (m_cause == UserInput) {
        ShowTablesOnly();
        // The pointer is the table's now. The battle's layout gives the soldier back.
        ui->Event(Message::BattleUnitControl, {false});
        SetWidget("Id", fmt::format("ID {}", m_battleServer->BattleID()));
    } else if (m_cause == BattleEnd) {
        SetWidget("Title", "UI_BattleFinished");
    }
    (IsChoosing() || m_cause == BattleEnd ? m_panelUnitSelection : m_buttonBack)->View().Open();
}

void WndUnitSelection::ShowTablesOnly() {
    ScaleTeamPanels(1);
    EnableQuickAppearMode();
    m_bottomPart->SetActive(false);
}

void WndUnitSelection::ScaleTeamPanels(float scale) const {
    for (const KelController* panel : m_tables.Panels()) panel->Owner().SetLocalScale(Vec3(scale));
}

void WndUnitSelection::ShowTopIndicators() const {
    for (const KelWindow window : {KelWindow::BattleScoreOfCommand, KelWindow::BattleTeams}) {
        // One past this window's own index: with this window at 4, they are sent to 5.
        m_pages->SetWindowSiblingIndex(window, Owner().SiblingIndex() + 1);
    }
}

void WndUnitSelection::EnableQuickAppearMode() const {
    const auto [own, other] = m_tables.Panels();
    for (const KelController* panel : {own, other, m_panelUnitSelection.Get()}) {
        panel->View().SetAnimationGlobalDelay(KelAnimationEvent::Open, 0);
        panel->View().SetAnimationDelay(KelAnimationEvent::Open, 0);
        panel->View().SetAnimationTime(KelAnimationEvent::Open, 0);
    }
}

void WndUnitSelection::UpdatePlayers() {
    const int myTeam = m_mainData->PlayerListInfo()->MyTeam();
    // With a negative team or outside a room, the tables keep what they last showed.
    if (myTeam >= 0 && Rooms().InRoom()) m_tables.Refresh(m_playerListController->GetTeams(), myTeam);
}

void WndUnitSelection::UpdateEventHandler(KelUpdateType type) {
    // Other kinds of update end here, so the countdown's text and sound go by the second, while
    // OnFrame moves the fill with every frame.
    if (type != KelUpdateType::Sec1 || !m_unitSelectController) return;
    // Checked ahead of CountDown, so a countdown that reaches 0 after a choice does not try to
    // select again.
    if (m_isUnitAlreadySelected) {
        OnUnitSelect();
        return EnableUpdate(false);
    }
    UpdatePlayers();
    CountDown();
}

void WndUnitSelection::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::ToHangar) EnableUpdate(false);
    if (e == KelEvent::PrepareToEndBattle) m_pages->Hide(KelWindow::UnitSelection);
    if (e != KelEvent::PlayerDisconnected) return;
    // The player may have no row in the tables, and then there is nothing to disable.
    if (const ItemBattlePlayer* row = m_tables.RowOf(UnpackEvent<PlayerDisconnectedMessage>(param).playerId))
        row->View().Disable();
}

void WndUnitSelection::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    m_clanInfo->Close();
}

void WndUnitSelection::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::LoadoutSet) return ShowSet(e.Index());
    // A player's row is recognised by its component, whatever its item and index, and returns with
    // the card shown. Other clicks, apart from those on a set, go on to close the card.
    if (const auto* row = e.controller->GetComponent<ItemBattlePlayer>()) return m_clanInfo->ShowClanInfo(*row, row->Player());
    m_clanInfo->Close();
    if (e.Item() == KelItem::Button) OnButtonClick(e.Index());
}

void WndUnitSelection::OnButtonClick(int index) {
    if (index == kBackButton) m_pages->NavigateBack();
    if (index == kQuitButton || index == kCornerButton) WndMessageBox::MB_QuitToHangar();
    // The button does nothing when AllUnitsHasLife is false. Whether the shown soldier itself can
    // be taken is checked in UnitSelected.
    if (index == kChooseButton && m_unitSelectController->AllUnitsHasLife()) UnitSelected();
}

void WndUnitSelection::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    KelView& view = controller.View();
    const bool repeats = view.index == kCornerButton || view.item == KelItem::Button;
    // Custom1 starts when the opening animation ends and again whenever it has completed itself,
    // so it loops for the corner button and for views of the Button item.
    if (repeats && (e == KelAnimationEvent::Open || e == KelAnimationEvent::Custom1))
        view.PlayAnimation(KelAnimationEvent::Custom1);
}

}  // namespace Orv
