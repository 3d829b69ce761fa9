/*
 * Runs the hangar's main screen: it numbers the buttons, hides or mutes those whose pages are not
 * offered, and turns presses into page changes, data requests, events or message boxes. One table
 * ties each button's place in the layout to its index and page, and both setup and clicks read it.
 * OnAwake must assign the indices before Init filters buttons by them. Later events refresh the
 * ammunition, player card and markers, while the chat line is refreshed once a second.
 */
#include "game/hangar/page/wnd_hangar.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/battle/statistics/standings_request.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/hangar/page/battle_readiness.h"
#include "game/hangar/page/destinations.h"
#include "game/menus/equipment/storage_request.h"
#include "game/menus/offers/ui_offers_controller.h"
#include "game/server_link/http/data_key.h"
#include "game/social/chat/i_chat_controller_common.h"
#include "game/social/markers/notification.h"
#include "game/social/markers/notification_update_message.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

/// The hangar's buttons, by their index in its layout.
namespace HangarButton {
// These values reach OnButton through the views' indices. A new button needs a value here and a
// row in kHangarButtons, plus a case in OnButton unless its row has opensItsPage set.
enum Index {
    kBattle = 0,
    kBank = 1,
    kLoadout = 2,
    kChat = 3,
    kOffers = 5,
    kPremium = 6,
    kClan = 7,
    kRatings = 8,
    kCalendar = 9,
    kPlatoon = 10,
    kPlayerCard = 11,
    kFaction = 12,
    kAttachments = 13,
    kWeaponCard = 14,
    kPreviousUnit = 97,
    kNextUnit = 98,
};
}  // namespace HangarButton

/// One of the hangar's buttons: where the layout has it, its number, and the page that it leads to. The window numbers its
/// buttons from this table when it is made, so the layout holds no number. A button whose page the game does not have is
/// hidden, and a button that does no more than open its page is pressed by this table alone.
struct HangarButtonRow {
    std::string_view path;
    int index = 0;
    BKPage page = BKPage::None;
    // Stays false when a press must do something before or instead of opening the page. Chat, for
    // example, first sends its tabs to the top panel, and Premium asks for a particular bank tab.
    bool opensItsPage = false;
};

// Rows without a page are never hidden by InitLinks. The two Calendar rows share an index on
// purpose: they are separate places in the layout with the same effect.
constexpr HangarButtonRow kHangarButtons[] = {
    {"Battle", HangarButton::kBattle},
    {"Menu/Shop", HangarButton::kBank, BKPage::Donation, true},
    {"Menu/Loadout", HangarButton::kLoadout, BKPage::Loadout, true},
    {"Chat", HangarButton::kChat, BKPage::Chat},
    {"Offers/Scroller/Viewport/Strip/Offer", HangarButton::kOffers},
    {"Menu/Premium", HangarButton::kPremium, BKPage::Donation},
    {"Menu/Clan", HangarButton::kClan, BKPage::Clan},
    {"Menu/Ratings", HangarButton::kRatings, BKPage::Rating},
    {"Menu/Calendar", HangarButton::kCalendar, BKPage::Calendar, true},
    {"Tasks/OpenTasks", HangarButton::kCalendar, BKPage::Calendar, true},
    {"Menu/Platoon", HangarButton::kPlatoon, BKPage::Platoon},
    {"PlayerCard", HangarButton::kPlayerCard},
    {"Menu/Faction", HangarButton::kFaction},
    {"Weapon/Attachments", HangarButton::kAttachments, BKPage::WeaponModules},
    {"Weapon/WeaponCard", HangarButton::kWeaponCard},
    {"Previous", HangarButton::kPreviousUnit},
    {"Next", HangarButton::kNextUnit},
};

// Returns the first row with the index, so rows that share one must agree in page and
// opensItsPage. An index without a row gives null.
const HangarButtonRow* RowOf(int index) {
    const auto row = std::ranges::find(kHangarButtons, index, &HangarButtonRow::index);
    return row == std::end(kHangarButtons) ? nullptr : &*row;
}

constexpr float kBlinkPause = 10;  ///< Seconds.
const Vec2 kRatingLinkWithoutClans{-440, -260};

// The strings are passed on as they are; the callers here hand over text keys, not localized text.
void ShowBox(IPageManager& pages, MessageBoxType type, const std::string& title, const std::string& text,
             const std::string& button) {
    pages.Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = type, .title = title, .text = text, .accept = button}));
}

}  // namespace

void WndHangar::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("user", m_user);
    fields.Required("buttonL", m_buttonL);
    fields.Required("buttonR", m_buttonR);
    fields.Required("clansLink", m_clansLink);
    fields.Required("ratingLink", m_ratingLink);
    fields.Required("btnRating", m_btnRating);
    // These two may be absent from the layout, unlike the required fields around them, so code
    // that uses them has to allow for an empty handle.
    fields.Optional("noteActions", m_noteActions);
    fields.Optional("noteTasks", m_noteTasks);
    fields.Required("notificationTeamParent", m_notificationTeamParent);
    fields.Required("offersController", m_offersController);
    fields.Required("ammoParent", m_ammoParent);
    fields.Required("taskItems", m_taskItems);
    fields.Required("chatMessageSR", m_chatArea);
    fields.Required("chatMessageText", m_chatText);
}

void WndHangar::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_bank, m_chat, m_statistics);
}

void WndHangar::OnAwake() {
    for (const HangarButtonRow& row : kHangarButtons) {
        SceneObject* button = Owner().Find(row.path);
        KelView* view = button ? button->GetComponent<KelView>() : nullptr;
        if (!view) {
            // A missing button or view is logged and skipped, so the remaining rows still get
            // their numbers.
            Log::Error("The hangar's layout has no button at {}", row.path);
            continue;
        }
        view->index = row.index;
    }
}

void WndHangar::OnStart() {
    const KelController& notificationTeam = AddChild(KelItem::Notification, m_notificationTeamParent);
    // The child is created every time, but opened only when KelTools::_50x50() returns true.
    if (KelTools::_50x50()) notificationTeam.View().Open();
}

void WndHangar::Init() {
    EnableUpdate();
    // The arrows for changing units have a use only when there is more than one unit to change
    // between.
    if (m_mainData->OwnedUnits().size() > 1) {
        m_buttonL->View().Open();
        m_buttonR->View().Open();
    }
    InitOffers();
    UpdatePlayerCard();
    InitLinks();
    UpdateTasksNotification();
    // The first place among its siblings puts the hangar beneath the other windows on the same
    // parent.
    Owner().SetSiblingIndex(0);
    AnnounceCurrentUnit();
    UpdateChatMessage();
    UpdateTasks();
    SetAmmo();
}

void WndHangar::InitOffers() {
    // Offers appear when either a sale is running or the bank has kits on sale; the panel stays
    // unopened only when both are lacking.
    if (ui->SaleMinTime() <= 0 && KitsOnSale(*m_bank).empty()) return;
    m_offersController->View().Open();
    m_offersController->Initialize();
}

// The hiding pass comes first, because the last step starts the rating button's animation only if
// that button is still active.
void WndHangar::InitLinks() {
    for (const HangarButtonRow& row : kHangarButtons) {
        if (row.page != BKPage::None) HideUnoffered(*m_pages, *this, {row.index, row.page});
    }
    // The player's panel and the weapon card show information of their own, so they stay in sight
    // and merely stop responding. Their table rows name no page, which keeps the loop above from
    // hiding them.
    MuteUnoffered(*m_pages, *m_user, BKPage::Stat);
    for (const auto& card : FilterChildren(KelItem::Button, HangarButton::kWeaponCard))
        MuteUnoffered(*m_pages, *card, BKPage::Storage);
    if (!m_clansLink->View().puppet) m_ratingLink->SetPosition(kRatingLinkWithoutClans);
    if (m_statistics->RatingsAvailable()) m_ratingLink->View().puppet = true;
    if (m_btnRating->Owner().IsActive()) m_btnRating->View().PlayAnimation(KelAnimationEvent::Custom1);
}

// The current set is a position in installedUnitsOrder, not a unit's id. With the order {7, 3},
// set 1 announces unit 3; set 2 is out of range and announces kNone, as does an id for which the
// UI has no unit.
void WndHangar::AnnounceCurrentUnit() const {
    const std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    const int set = ui->CurrentSet();
    const IUIUnit* unit = set >= 0 && set < std::ssize(order) ? ui->GetUnit(order[set]) : nullptr;
    m_pages->Event(KelEvent::UnitHangarSelected, {unit ? unit->ID() : kNone});
}

void WndHangar::KelEventHandler(KelEvent e, const KelParams& param) {
    // The base class handles the event first, then this window adds its own refresh.
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::UnitHangarSelected:
    case KelEvent::EntityBought:
    case KelEvent::ProfileInited: return SetAmmo();
    case KelEvent::NickChanged:
    case KelEvent::VIPStateChanged: return UpdatePlayerCard();
    // The parameters are unpacked only in this case, where they are known to hold a
    // NotificationUpdateMessage.
    case KelEvent::NotificationUpdate: return UpdateOffersNotification(UnpackEvent<NotificationUpdateMessage>(param).marker);
    case KelEvent::DailyTasksUpdated: return UpdateTasksNotification();
    default: return;
    }
}

void WndHangar::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Sec1) UpdateChatMessage();
}

// Puts a pause of 10 s on the Custom1 animation of the loadout, clan and rating buttons each time
// it completes, so that they blink at intervals and not without a break.
void WndHangar::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    KelView& view = controller.View();
    if (e != KelAnimationEvent::Custom1 || view.item != KelItem::Button) return;
    if (view.index == HangarButton::kLoadout || view.index == HangarButton::kClan || view.index == HangarButton::kRatings)
        view.SetAnimationGlobalDelay(e, kBlinkPause);
}

void WndHangar::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) OnButton(e.Index());
    if (e.Item() != KelItem::AmmoSlot) return;
    // The flag is set before the layout, so that it already holds when the ammunition page opens.
    m_statics->isAmmunitionFromHangar = true;
    m_pages->Layout(BKPage::Ammo);
}

void WndHangar::OnButton(int index) {
    // Buttons that only open their page end here, which is why the switch has no case for the
    // bank, loadout or calendar.
    if (const HangarButtonRow* row = RowOf(index); row && row->opensItsPage) return m_pages->Layout(row->page);
    switch (index) {
    case HangarButton::kBattle:
        if (CheckGameAvailability()) m_pages->Layout(BKPage::GameMode);
        return;
    case HangarButton::kChat:
        m_pages->Event(KelEvent::UpdateTopPanel, PackEvent(ChatTabs(*m_chat)));
        // The row is certain to exist, since the table has an entry for kChat; removing that entry
        // would make this a null dereference.
        return m_pages->Layout(RowOf(index)->page);
    case HangarButton::kOffers:
        // Asks for the bank's Actions tab at the offer now shown in the strip, so the press leads
        // to that item. The page is not laid out here.
        return m_tools->DataRequest(Pack(BankPageRequest{
            .donation = DonationType::Actions, .isOnlyWhenSold = true, .itemId = m_offersController->CurrentID()}));
    case HangarButton::kPremium: return RequestBankTab(*m_tools, DonationType::Premium);
    // The clan button shows only a message box, although its row names a page; that page merely
    // decides whether the button is hidden.
    case HangarButton::kClan: return ShowBox(*m_pages, MessageBoxType::Notification, "UI_Clan", "UI_ComingSoon", "UI_Ok");
    case HangarButton::kRatings: return m_tools->DataRequest(Pack(StandingsRequest{.key = DataKey::GetScore}));
    case HangarButton::kPlatoon:
        return ShowBox(*m_pages, MessageBoxType::Notification, "UI_Platoon_Title", "UI_Platoon_ComingSoon", "UI_Ok");
    case HangarButton::kPlayerCard: return RequestPlayerCard(*m_tools, m_profile->ID());
    case HangarButton::kFaction: return m_pages->Event(KelEvent::LayoutRequest, {KelWindow::FactionSelection});
    case HangarButton::kAttachments:
        m_statics->isWeaponModulesFromHangar = true;
        // The entity type must be chosen before the layout, so that the attachments page opens on
        // the main weapon.
        ui->SetCurrentEntityType(EntityType::WeaponMain);
        return m_pages->Layout(RowOf(index)->page);
    case HangarButton::kWeaponCard: return OpenStorageOnWeaponSlot(*ui, *m_pages, *m_mainData, EntityType::WeaponMain);
    case HangarButton::kPreviousUnit:
    case HangarButton::kNextUnit: return ChangeSet(index == HangarButton::kNextUnit);
    default: return;
    }
}

bool WndHangar::CheckGameAvailability() const {
    // Every owned unit has to be ready, not just the one shown. The first that is not decides
    // which box appears, and the check stops there, so at most one box is shown.
    for (IUnitHangar* unit : m_mainData->OwnedUnits()) {
        switch (ReadinessOf(*unit, *ui)) {
        case Readiness::Ready: continue;
        case Readiness::NoWeapons:
            ShowBox(*m_pages, MessageBoxType::NoWeapons, "UI_MB_NoWeapons_Title", "UI_MB_NoWeapons_Text", "UI_OK");
            return false;
        case Readiness::NoAmmo:
            ShowBox(*m_pages, MessageBoxType::NoWeapons, "UI_MB_NoAmmo_Title", "UI_MB_NoAmmo_Text", "UI_OK");
            return false;
        }
    }
    return true;
}

// Steps through the owned units in a ring and only announces the choice; the event's listeners do
// the rest.
void WndHangar::ChangeSet(bool right) const {
    const std::vector<IUnitHangar*> owned = m_mainData->OwnedUnits();
    if (owned.empty()) return;
    const int count = static_cast<int>(owned.size());
    const IUIUnit* shown = ui->CurrentUnit();
    // No current unit, or one that is not among the owned, counts as not found, and the step then
    // starts from kNone.
    const auto current = shown ? std::ranges::find(owned, shown->ID(), &IUnitHangar::ID) : owned.end();
    const int place = (current == owned.end() ? kNone : static_cast<int>(current - owned.begin())) + (right ? 1 : -1);
    // Wraps at both ends. With three units, right from place 2 gives 3 % 3 = 0, and left from
    // place 0 gives -1, which becomes 2. The remainder alone would not do for the left end, as -1
    // % 3 is -1 in C++.
    m_pages->Event(KelEvent::UnitHangarSelected, {owned[place < 0 ? count - 1 : place % count]->ID()});
}

}  // namespace Orv
