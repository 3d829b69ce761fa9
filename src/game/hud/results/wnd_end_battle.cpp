/*
 * Shows how a battle ended and keeps the player there until battleEndFinished is set. Init writes
 * the outcome, the counters and the tables from the EndBattle that OnSetup stored, and disables
 * the button. The periodic update waits for the flag, then enables the button and lifts the lock
 * on the interface, after which a click raises QuitToHangar. The counters compare with m_shown, so
 * a repeated value is neither written nor heard.
 */
#include "game/hud/results/wnd_end_battle.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_framework/tools/theme.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {

Color ColorOf(BattleResult result) {
    return ThemeColor(result == BattleResult::Victory ? "accent" : result == BattleResult::Defeat ? "enemy" : "silver");
}

void WndEndBattle::Describe(Fields& fields) {
    BKController::Describe(fields);
    m_tables.Describe(fields);
    fields.Required("button", m_button);
    fields.Required("title", m_title);
}

void WndEndBattle::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_playerListController);
}

void WndEndBattle::OnSetup(const KelParams& param) {
    // A setup without an outcome leaves m_stat as it is, which starts as a defeat.
    if (auto setup = UnpackEvent<EndBattleSetup>(param); setup.outcome) m_stat = *setup.outcome;
    EnableUpdate();
}

void WndEndBattle::Init() {
    m_button->View().Disable();
    m_tools->PlaySound(sound);
    SetWidget("Image", m_tools->LoadResourceSprite(fmt::format("EndBattle_{}", m_stat.battleResult)));
    m_title->SetWidget("Title", fmt::format("UI_EndGameCondition_{}", m_stat.battleResult));
    m_title->SetWidget("Title", ColorOf(m_stat.battleResult));
    SetExp(m_stat.exp);
    SetKills(m_stat.kills);
    m_tables.Refresh(m_playerListController->GetTeams(), m_mainData->PlayerListInfo()->MyTeam());
}

void WndEndBattle::UpdateEventHandler(KelUpdateType) {
    // The button's own state marks whether the unlocking has been done: Init disables it, the
    // lines below enable it, and later updates return here instead of sending the message again.
    if (!m_mainData->State().battleEndFinished || m_button->View().IsEnabled()) return;
    m_button->View().Enable();
    ui->Reaction(Message::LockUI, {false});
}

void WndEndBattle::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && m_mainData->State().battleEndFinished) m_pages->Event(KelEvent::QuitToHangar);
}

void WndEndBattle::SetExp(int exp) {
    const int previous = std::exchange(m_shown.exp, exp);
    if (previous == exp) return;
    SetWidget("Value1", KelTools::CurrencyFormat(std::int64_t{exp}));
    // Integer division compares whole hundreds: from 180 to 230 the quotient goes from 1 to 2 and
    // the sound plays, while from 210 to 290 it stays at 2. The text is written in both cases.
    if (previous / 100 != exp / 100) m_tools->PlaySound(soundDeselect);
}

void WndEndBattle::SetPlace(int place) {
    if (std::exchange(m_shown.place, place) == place) return;
    SetWidget("Value2", place == 0 ? "-" : std::to_string(place));
    m_tools->PlaySound(soundDeselect);
}

void WndEndBattle::SetKills(int kills) {
    if (std::exchange(m_shown.kills, kills) == kills) return;
    SetWidget("Value2", kills);
    m_tools->PlaySound(soundDeselect);
}

}  // namespace Orv
