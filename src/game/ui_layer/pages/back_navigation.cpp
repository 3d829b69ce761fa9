/*
 * Decides what one step back does, from the windows that exist and from the current page.
 * NavigateBack splits into a battle path, where the first matching window decides, and a hangar
 * path, where a few windows come first and then m_page. A step either lays out a whole page or,
 * where the page below is still on screen, hides the window on top and corrects m_page by hand.
 * The storage pages also depend on m_beforeStorage, which SetPage writes.
 */
#include "engine/scene/world.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_ui_statistics.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/events/upgrades_mode_event.h"
#include "game/ui_layer/pages/page_manager.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {

void PageManager::NavigateBack() {
    // While the hangar's map is changing there is no hangar to go back to, even when a purchase's answer has taken the lock off;
    // nor while a map loads behind its loader, when the hangar's services are gone and the battle's not yet there.
    if (AnyExists({KelWindow::Locker, KelWindow::MapLoader}) || m_isHangarMapChanging) return;
    m_isBattle ? NavigateBackBattle() : NavigateBackHangar();
}

void PageManager::NavigateBackBattle() {
    if (WindowExists(KelWindow::UnitSelection)) {
        // The request carries the UserInput cause, so ToggleUnitSelection closes the player's own
        // look at the table but leaves a window that waits for a choice of unit.
        Layout(UnitSelectionByPlayer());
    } else if (WindowExists(KelWindow::BattleTasks)) {
        Hide(KelWindow::BattleTasks);
    } else if (WindowExists(KelWindow::Settings) && !WindowExists(KelWindow::MessageBox)) {
        Layout(BKPage::Battle);
    } else if (!WindowExists(KelWindow::EndBattle) && !m_statics->isBattleChatOpened) {
        // With nothing to close, back opens the settings, unless the end window or the chat is up.
        Layout(BKPage::Settings);
    }
}

void PageManager::NavigateBackHangar() {
    if (WindowExists(KelWindow::TutorialClans)) return;
    // The ranks lie over a card here, so this is tested before m_page, and the card is laid out
    // again from the content kept in the statics.
    if (WindowExists(KelWindow::Ranks) && AnyExists({KelWindow::Stat, KelWindow::StatPlayer})) {
        return Layout(BKPage::Stat, {m_statics->statContent});
    }
    switch (m_page) {
    case BKPage::Hangar: return WindowExists(KelWindow::Social) ? Hide(KelWindow::Social) : WndMessageBox::MB_ConfirmQuit();
    case BKPage::Stat: return LeaveStat();
    case BKPage::Social: return LeaveSocial();
    case BKPage::Mail: return HideAndReturn(KelWindow::Mail, BKPage::Social);
    case BKPage::SocialCapWebGL: return LeaveOverlay(KelWindow::SocialCapWebGL);
    case BKPage::SelectPlatformCapWebGL: return LeaveOverlay(KelWindow::SelectPlatformCapWebGL);
    case BKPage::WeaponModules:
        ui->SetCurrentEntityType(EntityType::WeaponMain);
        // The exchange reads the flag and clears it in one step, so it steers a single return and
        // the next visit starts from false.
        return std::exchange(m_statics->isWeaponModulesFromHangar, false) ? Layout(BKPage::Hangar) : ReturnToStorage();
    case BKPage::Ammo: return m_statics->isAmmunitionFromHangar ? Layout(BKPage::Hangar) : ReturnToStorage();
    case BKPage::Storage:
        // Storage was showing a unit's modules, so the type goes back to the unit and the windows
        // are told before the page changes.
        if (ui->CurrentEntityType() == EntityType::UnitModule) {
            ui->SetCurrentEntityType(EntityType::Unit);
            Event(KelEvent::UpgradesMode, PackEvent(UpgradesModeEvent{}));
        }
        return Layout(m_beforeStorage);
    default: Layout(BKPage::Hangar); return m_profile->Event(Message::ClanAction, {ClanAction::CheckMaintenanceEndsClan});
    }
}

// The first window found below the card names the page to return to: chat, then rating, then
// clans. StatLayout leaves these three standing under another player's card for this reason.
void PageManager::LeaveStat() {
    if (WindowExists(KelWindow::Chat)) return HideAndReturn(KelWindow::Stat, BKPage::Chat);
    // Another player's card opens in the same window as the player's own.
    const KelWindows cards{KelWindow::StatPlayer, KelWindow::Stat};
    if (WindowExists(KelWindow::Rating)) return HideAndReturn(cards, BKPage::Rating);
    if (WindowExists(KelWindow::Clans)) return HideAndReturn(cards, BKPage::Clan);
    Layout(BKPage::Hangar);
}

void PageManager::LeaveSocial() {
    if (WindowExists(KelWindow::Stat)) return HideAndReturn(KelWindow::Social, BKPage::Stat);
    if (WindowExists(KelWindow::Settings)) return HideAndReturn(KelWindow::Social, BKPage::Settings);
    // Over a battle result the window alone is closed, since the hangar's layout would hide the
    // result too.
    WindowExists(KelWindow::BattleResult) ? Hide(KelWindow::Social) : Layout(BKPage::Hangar);
}

// These overlays open without hiding anything, so the hangar is still below and closing the window
// is enough. If the window is already gone, the hangar is laid out afresh.
void PageManager::LeaveOverlay(KelWindow window) {
    WindowExists(window) ? HideAndReturn(window, BKPage::Hangar) : Layout(BKPage::Hangar);
}

// Goes round SetPage, so no Page event is sent and no window is opened. m_page is set before the
// hiding, so whatever Hide sets off already finds the page below as the current one.
void PageManager::HideAndReturn(const KelWindows& windows, BKPage pageBelow) {
    m_page = pageBelow;
    Hide(windows);
}

void PageManager::ReturnToStorage() {
    Layout(BKPage::Storage);
    // This must follow the layout, because SetPage has just stored the page being left there.
    // After WeaponModules it would hold WeaponModules, and back would go round between that page
    // and the storage.
    m_beforeStorage = BKPage::Loadout;
}

}  // namespace Orv
