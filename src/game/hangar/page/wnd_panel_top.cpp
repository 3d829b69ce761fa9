/*
 * Fills and drives the bar above the hangar's pages: it shows the balance and the VIP time, turns
 * button presses into page changes, bank requests and events, and turns tab presses into a new
 * entity type or filter in ui. Init sets up the balance, the badge and the bank button; after that
 * KelEventHandler unpacks incoming messages and passes them to the matching method. The width of
 * the balance decides where the VIP badge stands, so UpdateBalance ends in PlaceVIP. Some events
 * just leave a flag behind, which a later press or a closing window reads.
 */
#include "game/hangar/page/wnd_panel_top.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/level_loaded_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/module_type_selected_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/messages/tank_tree_preview_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/hangar/page/destinations.h"
#include "game/server_link/http/data_key.h"
#include "game/social/chat/i_chat_controller_common.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/events/upgrades_mode_event.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/panel_tabs.h"

namespace Orv {
namespace {

/// The top panel's buttons, by their index in its layout.
namespace TopButton {
// OnChildClick compares these values with the index of the pressed button, so their order has to
// follow the layout; a button inserted there shifts all that come after it.
enum Index { kBack, kSettings, kPlayerCard, kVip, kExperience, kGold, kSilver, kBank, kPlatoon, kChat, kSupport, kPremium };
}  // namespace TopButton

constexpr Destination kTopPanelDestinations[] = {{TopButton::kSettings, BKPage::Settings},
                                                 {TopButton::kPlayerCard, BKPage::Stat},
                                                 {TopButton::kBank, BKPage::Donation},
                                                 {TopButton::kChat, BKPage::Chat}};

constexpr float kSpinnerStep = -40;  ///< Degrees.
constexpr float kVipGap = 20;        ///< Canvas units between the VIP badge and the resources.
constexpr float kVipShownY = -30;    ///< Canvas units of the shown badge's height on the panel.
constexpr float kVipHiddenY = 100;   ///< Canvas units of the hidden badge's height, out of sight above the panel.

constexpr int kVipTimeUnits = 1;

std::string VIPTime(const IProfile& profile) {
    return KelTools::GetTimeString(profile.VIPTime(), kVipTimeUnits, true);
}

/// The type at the tab's place in `types`, when the current one is among them.
std::optional<EntityType> TypeOfTab(const std::vector<EntityType>& types, EntityType current, int tab) {
    // No value means that the current type belongs to another group of tabs and the press is not
    // for this one. A tab outside the group gives None instead. With UnitModule, Camouflage and
    // Decal, current Decal and tab 1 give Camouflage, and tab 5 gives None.
    if (std::ranges::count(types, current) == 0) return std::nullopt;
    return tab >= 0 && tab < std::ssize(types) ? types[tab] : EntityType::None;
}

}  // namespace

std::string EnlargeVIPTime(std::string time) {
    // Counted in whole characters, because the unit's letter may take several bytes in UTF-8 and a
    // byte offset could cut it in two.
    std::u32string letters = ToUtf32(time);
    const std::size_t space = letters.find(U' ');
    // A space at the very start is turned away too, as space - 1 would wrap around to a huge
    // position.
    if (space == std::u32string::npos || space == 0) return time;
    // The unit is taken to be the one letter before the first space. In "12d " the space is at 3,
    // so the closing tag goes in at 2, between the number and the d.
    return "<size=40>" + ToUtf8(letters.insert(space - 1, U"</size>"));
}

void WndPanelTop::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("mainTabs", m_mainTabs);
    fields.Required("group", m_group);
    fields.Required("panelResources", m_panelResources);
    fields.Required("panelButtons", m_panelButtons);
    fields.Required("btnBack", m_btnBack);
    fields.Required("btnDonate", m_btnDonate);
    fields.Required("exp", m_exp);
    fields.Required("silver", m_silver);
    fields.Required("gold", m_gold);
    fields.Required("vip", m_vip);
}

void WndPanelTop::Inject(Container& services) {
    BKController::Inject(services);
    // The bank has to be filled in before Init runs, which reads it without a null check.
    services.Fill(m_bank);
}

void WndPanelTop::Init() {
    using enum KelAnimationEvent;
    EnableUpdate();
    HideUnoffered(*m_pages, *this, kTopPanelDestinations);
    m_panelResources->View().PlayAnimation(Actuate);
    InitBankButtons();
    UpdateBalance();
    UpdateVIP();
}

void WndPanelTop::InitBankButtons() {
    using enum KelAnimationEvent;
    // The bank may have been ready before this panel existed, in which case the BankInited event
    // has already passed, so its handler is called directly.
    if (m_bank->IsInitializedProgress()) OnBankInited();
    if (m_bank->Empty()) {
        m_btnDonate->View().Disable();
        m_btnDonate->View().SetAnimationValue(Open, 0, Vec4(0.1f));
    }
    const bool hasShop = m_pages->IsOffered(BKPage::Donation);
    // A currency gets its button only when the shop page is offered and the bank sells that
    // currency.
    m_silver->EnableWidget("Button", hasShop && m_bank->TypeExists(DonationType::Silver));
    m_gold->EnableWidget("Button", hasShop && m_bank->TypeExists(DonationType::Gold));
    for (const auto& item : {m_silver, m_gold, m_vip}) MuteUnoffered(*m_pages, *item, BKPage::Donation);
}

void WndPanelTop::OnBankInited() {
    using enum KelAnimationEvent;
    // Swaps the turning image for the finished one. A bank with nothing to sell leaves the button
    // disabled; otherwise Custom1 starts a loop that OnViewAnimationCompleted keeps going.
    m_btnDonate->EnableWidget("ImageInited");
    m_btnDonate->EnableWidget("Image", false);
    m_bank->Empty() ? m_btnDonate->View().Disable() : m_btnDonate->View().PlayAnimation(Custom1);
}

void WndPanelTop::UpdateBalance() {
    m_gold->SetWidget("Value", KelTools::CurrencyFormat(m_profile->Balance().Gold()));
    m_silver->SetWidget("Value", KelTools::CurrencyFormat(m_profile->Balance().Silver()));
    // The new amounts change the width of the resources. The layout is forced now so that PlaceVIP
    // measures the new width and not the old one.
    Rect().ForceLayout();
    PlaceVIP();
}

void WndPanelTop::PlaceVIP() {
    using enum KelAnimationEvent;
    // The badge stands to the left of the resources: with resources 300 wide, x is -20 - 300 =
    // -320.
    const float x = -kVipGap - m_panelResources->Rect().Width();
    m_vip->SetPositionSimple({x, m_vip->Rect().AnchoredPosition().y});
    // The ends of the show and hide moves get the same x; otherwise the next time the badge is
    // shown or hidden it would slide to where an older balance had put it.
    m_vip->View().SetAnimationValue(Enable, KelAnimation::Type::Move, {x, kVipShownY, 0, 0});
    m_vip->View().SetAnimationValue(Disable, KelAnimation::Type::Move, {x, kVipHiddenY, 0, 0});
}

void WndPanelTop::UpdateVIP() {
    using enum KelAnimationEvent;
    const bool isVip = m_profile->IsVip();
    // Without VIP the badge turns into an offer to buy, with the grey icon.
    m_vip->SetWidget("Text", isVip ? EnlargeVIPTime(VIPTime(*m_profile)) : "UI_Buy");
    m_vip->SetWidget("Icon", m_tools->LoadSprite(isVip ? "icon_premium" : "icon_premium_disable"));
    m_vip->View().PlayAnimation(isVip ? Actuate : Cease);
    // By its parent: every return to the hangar page switches the item itself on.
    m_vip->Owner().Parent()->SetActive(isVip || m_pages->IsOffered(BKPage::Donation));
}

void WndPanelTop::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Sec1 && m_profile->IsVip()) m_vip->SetWidget("Text", VIPTime(*m_profile));
    // Turns the waiting image until the bank is ready; OnBankInited then hides it.
    if (type == KelUpdateType::Micro100 && !m_bank->IsInitializedProgress()) {
        m_btnDonate->GetWidget("Image")->SetRot({0, 0, kSpinnerStep}, true);
    }
}

void WndPanelTop::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    using enum KelAnimationEvent;
    // Custom1 and Custom2 start each other in turn, which makes an endless loop. The end of any
    // other animation, or of another child's, is ignored.
    if (m_btnDonate == &controller && (e == Custom1 || e == Custom2)) {
        controller.View().PlayAnimation(e == Custom1 ? Custom2 : Custom1);
    }
}

void WndPanelTop::KelEventHandler(KelEvent e, const KelParams& param) {
    // The base class sees the event first, before this panel changes anything for it.
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::Page: {
        const auto turned = UnpackEvent<PageMessage>(param);
        return OnPage(turned.page, turned.previous);
    }
    case KelEvent::WindowOpened: return AfterWindowOpened(UnpackEvent<WindowOpenedEvent>(param).window);
    case KelEvent::WindowClosed: return AfterWindowClosed(UnpackEvent<WindowClosedEvent>(param).window);
    case KelEvent::UpdateTopPanel: return UpdatePanelStructure(UnpackEvent<TopPanelSetup>(param));
    case KelEvent::ClanAction: return OnClanAction(UnpackEvent<ClanActionMessage>(param).action);
    case KelEvent::UpgradesMode: return OnUpgradesMode(UnpackEvent<UpgradesModeEvent>(param).isOn);
    case KelEvent::ModuleTypeSelected:
        // A caption given as a key leaves m_page as it was, so closing a window can still bring
        // back the page's own caption.
        return ChangeTextProcess("UI_WM_" + EnumName(UnpackEvent<ModuleTypeSelectedMessage>(param).weaponModule));
    case KelEvent::LanguageChanged: return ChangeTextProcess(BKPage::Settings);
    case KelEvent::BalanceChanged: return UpdateBalance();
    case KelEvent::BankInited: return OnBankInited();
    // Only remembered here; GoBack reads it to decide what the back button leaves.
    case KelEvent::TankTreePreview: m_isPreviewTank = UnpackEvent<TankTreePreviewMessage>(param).isPreviewing; return;
    // Read when the mail window closes: with the flag set, the caption does not change to that of
    // the social page.
    case KelEvent::PlatformUserPreLoginned: m_socialJustLinked = true; return;
    case KelEvent::LevelLoaded:
        // The message may come without a map, and maps other than the hangar's do not touch the
        // badge.
        if (const auto* map = UnpackEvent<LevelLoadedMessage>(param).map; map && map->IsHangar()) UpdateVIP();
        return;
    default: return;
    }
}

void WndPanelTop::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case TopButton::kBack: return GoBack();
    case TopButton::kSettings: return m_pages->Layout(BKPage::Settings);
    case TopButton::kChat: {
        // The chat is the hangar's and the bar outlives it, so it is looked for when it is asked for.
        const auto* chat = Container::Active().TryGet<IChatControllerCommon>();
        if (!chat) return;
        // The tabs are set here because DressForPage has no case for the chat: it changes the
        // caption and leaves the structure as it finds it.
        UpdatePanelStructure(ChatTabs(*chat));
        return m_pages->Layout(BKPage::Chat);
    }
    case TopButton::kPlayerCard: return RequestPlayerCard(*m_tools, m_profile->ID());
    case TopButton::kVip:
    case TopButton::kPremium: return RequestBankTab(*m_tools, DonationType::Premium);
    case TopButton::kGold: return RequestBankTab(*m_tools, DonationType::Gold);
    case TopButton::kSilver: return RequestBankTab(*m_tools, DonationType::Silver);
    case TopButton::kBank:
        // The button works as a switch: with the shop already open, a press goes back instead of
        // asking for the bank again.
        if (m_pages->WindowExists(KelWindow::Shop)) return m_pages->NavigateBack();
        return m_tools->DataRequest(Pack(BankPageRequest{}));
    case TopButton::kExperience:
        return m_pages->Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                                .title = "UI_MB_Experience_Title",
                                                                                .text = "UI_MB_Experience_Text",
                                                                                .accept = "UI_OK"}));
    case TopButton::kPlatoon: return Log::Info("Information for Platoon");
    case TopButton::kSupport: return m_pages->Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::Support}));
    default: return;
    }
}

void WndPanelTop::GoBack() {
    // The innermost thing is left first: the tank preview, then the smile group, then the battle
    // result, and only then the page. The exchange clears the flag before the event goes out, so
    // one preview takes up one press.
    if (std::exchange(m_isPreviewTank, false))
        return m_pages->Event(KelEvent::TankTreePreview, PackEvent(TankTreePreviewMessage{}));
    if (m_pages->WindowExists(KelWindow::SmileGroup)) return m_pages->Hide(KelWindow::SmileGroup);
    // Leaves the battle result for the hangar page directly instead of stepping back through the
    // pages.
    if (m_pages->WindowExists(KelWindow::BattleResult)) return m_pages->Layout(BKPage::Hangar);
    m_pages->NavigateBack();
}

void WndPanelTop::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Tab) return;
    // Over the settings and the battle result the tabs belong to those windows, so their index
    // must not reach the filters: there, tab 2 would otherwise choose a faction or a weapon type.
    // TabClicked goes out either way, after the filter has changed, so its listeners find the new
    // state in ui.
    if (!m_pages->WindowExists(KelWindow::Settings) && !m_pages->WindowExists(KelWindow::BattleResult)) FilterByTab(e.Index());
    m_pages->Event(KelEvent::TabClicked, {e.Index()});
}

void WndPanelTop::FilterByTab(int tab) {
    using enum EntityType;
    // Read once, before anything is set, so that a type chosen by one of the lines below cannot
    // set off another one.
    const EntityType current = ui->CurrentEntityType();
    // The order is that of the tabs and has to agree with the numbers in StorageTabs: with Support
    // current, tab 3 gives Perk, which StorageTabs opens on 3.
    if (const auto type = TypeOfTab({Support, Tactics, Offense, Perk, Provision}, current, tab)) ui->SetCurrentEntityType(*type);
    if (const auto type = TypeOfTab({UnitModule, Camouflage, Decal}, current, tab)) ui->SetCurrentEntityType(*type);
    // The tab's index is taken as the enumeration's value, the reverse of the cast in FactionTabs.
    // The main weapon tabs work in the same way.
    if (current == Unit) ui->Filters().faction = static_cast<GameFaction>(tab);
    if (current == WeaponMain) ui->Filters().mainWeapon = static_cast<UIMainWeaponTabs>(tab);
}

}  // namespace Orv
