/*
 * Shows the battle's remaining time and keeps a roster icon for each player, fed by indicator
 * events and, at Init, by a scan of the units already registered. An add event finds or makes the
 * player's icon and binds it to the unit. A remove event marks the icon destroyed but keeps it, so
 * that a later unit of the same player can take it over. Both end by putting the side's icons in
 * order.
 */
#include "game/hud/teams/wnd_battle_teams.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

bool IsSoldierOrVehicle(const IIndicator& indicator) {
    const TypeMapIndicator kind = indicator.CurrentTypeMapIndicator();
    return kind == TypeMapIndicator::AnyUnit || kind == TypeMapIndicator::MineUnit;
}

}  // namespace

std::string WndBattleTeams::CalcTimeRemaining(int seconds) {
    // Hours stay in the minutes: 3725 seconds gives 62 and 5, shown as "62:05".
    const auto [minutes, rest] = std::div(std::max(seconds, 0), 60);
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void WndBattleTeams::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("timer", m_timer);
    fields.Required("panelOurUnits", m_allies.panel);
    fields.Required("ourItemsParent", m_allies.itemsParent);
    fields.Required("panelEnemyUnit", m_enemies.panel);
    fields.Required("enemyItemsParent", m_enemies.itemsParent);
}

void WndBattleTeams::Inject(Container& services) {
    BKController::Inject(services);
    m_battleController = services.Get<IBattleController>();
    m_playerListController = services.Get<IPlayerListController>();
}

void WndBattleTeams::Init() {
    AddRegisteredUnits();
}

void WndBattleTeams::OnFrame() {
    // Once the room is left its time starts anew.
    if (!m_battleController || m_mainData->State().battleEnded || !m_profile->BattleTutorialCompleted()) return;
    const int remaining = m_battleController->TimeRemaining();
    // The exchange stores the new reading while comparing it with the old, so the text is set only
    // when the second changes. As the stored value starts at 0, a first reading of 0 leaves the
    // text from Init's time alone.
    if (std::exchange(m_prevTimeRemaining, remaining) != remaining) m_timer->SetContent(CalcTimeRemaining(remaining));
}

void WndBattleTeams::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::AddIndicator && e != KelEvent::RemoveUnitIndicator) return;
    const auto event = UnpackEvent<IndicatorEvent>(param);
    if (std::ranges::count(event.windows, KelWindow::BattleTeams) == 0) return;
    auto* unit = dynamic_cast<IUnitIndicator*>(event.indicator.Get());
    if (e == KelEvent::AddIndicator) {
        // An add event without a unit indicator leads to a scan of the whole registry instead.
        unit ? AddUnitIndicatorItem(*unit) : AddRegisteredUnits();
    } else if (unit) {
        RemoveUnitIndicatorItem(*unit);
    }
}

void WndBattleTeams::AddRegisteredUnits() {
    const IndicatorTable* registry = ui->IndicatorsDict();
    if (!registry) return;
    for (const auto& indicator : registry->ValueOr(KelWindow::BattleTeams, {})) {
        if (auto* unit = dynamic_cast<IUnitIndicator*>(indicator.Get())) AddUnitIndicatorItem(*unit);
    }
}

void WndBattleTeams::AddUnitIndicatorItem(IUnitIndicator& unit) {
    // A unit that already has its icon stops here, which makes repeated scans of the registry
    // harmless.
    if (IconOf(unit)) return;
    Side& side = SideOf(unit);
    Handle<ItemBattleTeam>& icon = m_iconsByPlayer[unit.PlayerID()];
    // A player without an icon gets one only for a soldier or vehicle; otherwise the map keeps an
    // empty handle, which later calls treat as no icon. An existing icon is bound again only once
    // it is destroyed. While it lives, a further unit of the player just has the side sorted
    // again.
    if (icon ? !icon->Destroyed() : !IsSoldierOrVehicle(unit)) return SortIndicators(side);

    if (!icon) icon = side.panel->AddChild(KelItem::BattleTeam, side.itemsParent).GetComponent<ItemBattleTeam>();
    // Erasing first keeps the icon from standing in the list twice and sends a returning player to
    // the end: with B back, A, B, C becomes A, C, B.
    std::erase(side.icons, icon);
    side.icons.push_back(icon);
    const SharedPlayer player = m_playerListController->GetPlayer(unit.PlayerID());
    const bool isLeaver = player && player->IsLeave();
    KelDebug::Log(KelDebug::Source::Temp, "LEAVER: {0}", isLeaver);
    icon->Bind(unit, isLeaver);
    SortIndicators(side);
}

// The icon is found by the unit itself and not by player id, so the removal of an old unit cannot
// mark an icon that is already bound to a newer one.
void WndBattleTeams::RemoveUnitIndicatorItem(const IUnitIndicator& unit) {
    ItemBattleTeam* icon = IsSoldierOrVehicle(unit) ? IconOf(unit) : nullptr;
    if (!icon) return;
    icon->ShowDestroyed();
    SortIndicators(SideOf(unit));
}

ItemBattleTeam* WndBattleTeams::IconOf(const IUnitIndicator& unit) {
    const auto& icons = SideOf(unit).icons;
    const auto found = std::ranges::find_if(icons, [&](const auto& icon) { return icon->Indicator() == &unit; });
    return found != icons.end() ? found->Get() : nullptr;
}

void WndBattleTeams::SortIndicators(const Side& side) {
    // Works on a copy, so that side.icons keeps its order of arrival. The stable partition keeps
    // that order within the living and within the destroyed: living A, destroyed B and living C
    // get the indices 0, 2 and 1.
    auto icons = side.icons;
    std::ranges::stable_partition(icons, [](const auto& icon) { return !icon->Destroyed(); });
    for (int place = 0; const auto& icon : icons) icon->Owner().SetSiblingIndex(place++);
}

}  // namespace Orv
