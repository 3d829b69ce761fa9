/*
 * Makes the choice itself: which set is offered first, what is shown of it, how the time runs down
 * and how a soldier is selected. ShowSet stores the set in m_currentSet, and UnitSelected takes
 * the soldier from there, whether the button or the end of the countdown calls it. OnFrame lowers
 * the remaining time, and CountDown reads it at the one-second updates.
 */
#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hud/selection/wnd_unit_selection.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kAudibleSeconds = 10;
constexpr float kTitleReturnsAt = 9;            ///< Seconds left.
constexpr float kTitleReturnTolerance = 9e-6f;  ///< Seconds.

}  // namespace

int WndUnitSelection::UnitOfSet(int set) const {
    return m_mainData->State().installedUnitsOrder.at(set);
}

void WndUnitSelection::CreateSets() {
    // The smaller of the two sizes, because UnitOfSet reads the installed order with at(), which
    // throws past its end. With four owned units and three installed, three items are created.
    const auto count = static_cast<int>(std::min(ui->OwnedUnits().size(), m_mainData->State().installedUnitsOrder.size()));
    KelView* chosen = nullptr;
    bool hasChosenLives = false;
    for (int set = 0; set < count; ++set) {
        KelView& item = m_panelUnitSelection->AddItem(KelItem::LoadoutSet, m_setsParent, set, {}).View();
        const bool hasLives = m_unitSelectController->GetUnitLifes(UnitOfSet(set)) > 0;
        item.SetWidget("Text", set + 1);
        item.EnableWidget("Image", !hasLives);
        item.PlayAnimation(KelAnimationEvent::Actuate);
        // The first set is taken whatever its lives. After that, a set with lives replaces one
        // without, and the favourite replaces another if it has lives. With lives of 0, 2 and 1
        // and set 2 as the favourite, the choice moves from 0 to 1 to 2. When no set has lives,
        // set 0 stays.
        if (!chosen || (hasLives && (!hasChosenLives || set == ui->FavoriteSet()))) {
            chosen = &item;
            hasChosenLives = hasLives;
        }
    }
    if (!chosen) return;
    TellOfReplacedSet(chosen->index);
    // A countdown may run out before the item has opened and clicked itself.
    if (m_bottomPart->IsActive()) ShowSet(chosen->index);
    chosen->clickAfterOpen = true;
}

void WndUnitSelection::TellOfReplacedSet(int chosen) {
    // The automatic choice takes the same set, so without this line a player would go on with another soldier unawares.
    const int preferred = std::max(ui->FavoriteSet(), 0);
    if (m_cause != WindowShowCause::UnitSelection || chosen == preferred) return;
    if (preferred >= std::ssize(m_mainData->State().installedUnitsOrder)) return;
    if (m_unitSelectController->GetUnitLifes(UnitOfSet(preferred)) > 0) return;
    // Sets count from 0 in the code and from 1 on the screen: preferred 0 and chosen 1 are named
    // as 1 and 2.
    SetWidget("Note", Format(m_localization->Localize("UI_SetHasNoLives"), preferred + 1, chosen + 1));
    EnableWidget("Note");
}

void WndUnitSelection::ShowSet(int set) {
    m_currentSet = set;
    m_slots.FillUnitSlots(UnitOfSet(set), *ui, *m_mainData);
    m_chooseTitle->SetContent(
        m_localization->Localize(m_unitSelectController->AllUnitsHasLife() ? "UI_Choose" : "UI_SpectatorMode"));
    const int lives = m_unitSelectController->GetUnitLifes(UnitOfSet(set));
    m_subtitle->SetContent(fmt::format("{} {} - {}: {}", m_localization->Localize("UI_LoadoutSet"), set + 1,
                                       m_localization->Localize("UI_Revivals"), lives));
    m_iconDeadUnit->SetActive(lives < 1);
}

void WndUnitSelection::OnFrame() {
    if (m_total <= 0) return;
    // Stopping at exactly 0 lets CountDown test for the end with ==, and keeps a countdown that
    // has run out apart from the -1 of none.
    m_remaining = std::max(m_remaining - Time::Delta(), 0.0f);
    m_autoSelectionFill->SetFillAmount(m_remaining / m_total);
}

void WndUnitSelection::ShowCountdown(int seconds) const {
    const std::string time = KelTools::GetDigitTimeString(seconds, 2, true, true);
    m_panelUnitSelection->SetWidget("Title", m_localization->Localize("UI_BattleStartsIn") + ' ' + time);
}

bool WndUnitSelection::BringsTitleBack(float remaining) {
    return std::abs(remaining - kTitleReturnsAt) < kTitleReturnTolerance;
}

void WndUnitSelection::CountDown() {
    if (!m_unitSelectController->AllUnitsHasLife()) return m_panelUnitSelection->View().HideWidget("Title", true);
    if (m_remaining < 0) return;
    // Rounded up, so 4.2 seconds are shown as 5, and 0 does not appear while time is left.
    ShowCountdown(ToInt(std::ceil(m_remaining)));
    if (BringsTitleBack(m_remaining)) {
        m_panelUnitSelection->EnableWidget("Title");
        m_canvasSystem->Layout();
    }
    // When UnitSelected refuses the soldier, the time stays at 0 and the next one-second update
    // tries again.
    if (m_remaining == 0) return UnitSelected();
    if (m_remaining <= kAudibleSeconds) m_tools->PlaySound(m_soundOfTimeCountdown);
}

void WndUnitSelection::UnitSelected() {
    const IUnitHangar* unit = m_mainData->GetUnitHangar(UnitOfSet(m_currentSet));
    // Nothing happens after an earlier choice, for an id that yields no unit, or for a unit that
    // is not among the owned ones.
    if (m_isUnitAlreadySelected || !unit || std::ranges::count(m_mainData->OwnedUnits(), unit) == 0) return;
    // The respawn price matters only for a destroyed soldier; for an intact one the balance is not
    // looked at.
    if (unit->IsDestroyed() && !m_profile->Balance().HasEnough(unit->RespawnData().respawnPrice)) return;
    if (!m_unitSelectController->HasLifeUnit(*unit)) return;

    m_unitSelectController->SelectUnit(unit);
    m_pages->Event(KelEvent::UnitBattleSelected, {unit->ID()});
    OnUnitSelect();
    m_tools->PlaySound(m_soundSelectedVehicle);
}

void WndUnitSelection::OnUnitSelect() {
    m_panelUnitSelection->View().Disable();
    // When the battle is on already, the choice has brought its layout, and nothing would close the loading window.
    if (m_cause != WindowShowCause::UnitSelectionFirst || !m_pages->WindowExists(KelWindow::UnitSelection)) return;
    ShowTablesOnly();
    ShowTopIndicators();
    SetWidget("Title", "UI_WaitingForPlayers");
    m_pages->Event(KelEvent::LayoutRequest, {KelWindow::PlayersLoading});
}

}  // namespace Orv
