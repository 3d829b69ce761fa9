/*
 * Rearranges the top bar as pages turn and windows open or close: which groups are visible, which
 * tabs they hold, whether the balance shows and what the caption says. Most paths take two steps,
 * UpdatePanelStructure and then ChangeTextProcess. That order matters, because the caption's
 * resize reads m_tabsShown and the group's width, which the first step has just set. m_page
 * remembers the page last named in the caption, so that a closing window can restore it, and
 * m_lastStorageParams keeps the storage's tabs for a return to it.
 */
#include "engine/canvas/canvas_group.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/page/wnd_panel_top.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {

/// The tabs over a battle's result.
ENUM(BattleResultTab, Teams, Personal, Details, Tasks);

/// The tabs over a unit's upgrades.
ENUM(UIUnitTabs, None, Upgrades);

namespace {

constexpr float kResourcesLoweredY = -30;       ///< Canvas units below the resources' own place.
constexpr float kGap = 20;                      ///< Canvas units between the panel's groups.
constexpr float kBackButtonBesideCaption = 90;  ///< Canvas units of the back button beside its caption's width.
constexpr float kResizeSeconds = 0.3f;

/// Tabs of an enumeration's values, starting on `tab`, with the balance beside them.
template <NamedEnum E>
TopPanelSetup EnumTabs(int tab) {
    return {.tabs = TabsSetup{.autoClick = tab, .source = TabEnumOf<E>()}, .tabsShown = true, .resourcesShown = true};
}

/// Tabs of an enumeration's values over a screen that hides the balance; `text` is the prefix of their texts.
template <NamedEnum E>
TopPanelSetup CaptionedTabs(E tab, std::string text) {
    return {.tabs = TabsSetup{.autoClick = static_cast<int>(tab), .source = TabEnumOf<E>(), .text = std::move(text)},
            .tabsShown = true};
}

TopPanelSetup ConsumableTabs(int tab) {
    return EnumTabs<UIConsumableTabs>(tab);
}

TopPanelSetup FactionTabs(GameFaction faction) {
    return EnumTabs<GameFaction>(static_cast<int>(faction));
}

bool CanCarryAny(IUI& ui, CoUnitType type) {
    // Without a current unit nothing can be carried, so MainWeaponTabs then disables every tab.
    const IUIUnit* unit = ui.CurrentUnit();
    return unit && std::ranges::any_of(ui.Weapons(), [&](const IUIEntity* entity) {
               // Everything in Weapons() has to be an ICoUnit: a cast to a reference throws
               // std::bad_cast where a cast to a pointer would give null.
               const auto& weapon = dynamic_cast<const ICoUnit&>(*entity);
               return weapon.Type() == type && !weapon.IsHidden() && std::ranges::count(weapon.AvailableUnits(), unit->ID()) > 0;
           });
}

}  // namespace

void WndPanelTop::OnPage(BKPage page, BKPage left) {
    // Leaving the matchmaker brings back the two currencies and the experience, whichever page
    // comes next.
    if (left == BKPage::MatchMaker) {
        for (const auto& item : {m_gold, m_silver, m_exp}) item->View().Enable();
    }
    page == BKPage::Hangar ? DressForHangar() : DressForPage(page);
    // Comes last, since dressing the page may have shown or moved the resources that the badge is
    // placed against.
    PlaceVIP();
}

void WndPanelTop::DressForHangar() {
    using enum KelAnimationEvent;
    m_vip->View().Enable();
    // The hangar page is the reverse of the others: the shortcuts are on, and the group with the
    // back button and the tabs is off.
    m_panelButtons->View().Enable();
    ShowResources(kResourcesLoweredY);
    m_group->View().Disable();
    View().PlayAnimation(Custom4);
}

void WndPanelTop::DressForPage(BKPage page) {
    using enum KelAnimationEvent;
    m_group->View().Enable();
    m_panelButtons->View().Disable();
    KelView& back = m_btnBack->View();
    // The donation page is the one page here that does not switch the VIP badge off.
    if (page == BKPage::Donation) {
        back.PlayAnimation(Custom3);
    } else {
        m_vip->View().Disable();
        back.PlayAnimation(Custom4);
    }
    // Played after Custom3 or Custom4 and not in their place: Donation gets Custom3 then Custom5,
    // Rating and Ammo get Custom4 then Custom5.
    if (page == BKPage::Donation || page == BKPage::Rating || page == BKPage::Ammo) back.PlayAnimation(Custom5);
    // Forgets the remembered storage tabs, so the next visit to the storage builds them anew from
    // the type and filters of that moment. Coming back from other pages finds them as they were.
    if (page == BKPage::Donation || page == BKPage::Loadout) m_lastStorageParams.reset();

    switch (page) {
    // Returns at once because the storage picks its caption by entity type; the shared call at the
    // end would put the page's name over it.
    case BKPage::Storage: return DressForStorage();
    case BKPage::Settings: UpdatePanelStructure(CaptionedTabs(SettingsTabs{}, "Settings")); break;
    case BKPage::Donation:
    case BKPage::Ammo:
    // The page goes along because UpdatePanelStructure lowers the resources for Donation.
    case BKPage::WeaponModules: UpdatePanelStructure({.resourcesShown = true, .page = page}); break;
    case BKPage::Calendar:
    case BKPage::Stat:
    case BKPage::DailyBonus:
    case BKPage::Clan:
    case BKPage::Ranks:
    case BKPage::Rating:
    case BKPage::Social:
    case BKPage::Mail:
    case BKPage::GameMode:
    case BKPage::Loadout: UpdatePanelStructure(false, false); break;
    // Pages not listed keep the tabs and the balance as they are and get a new caption only.
    default: break;
    }
    ChangeTextProcess(page);
}

void WndPanelTop::DressForStorage() {
    const EntityType type = ui->CurrentEntityType();
    // Weapon modules neither use nor fill the remembered tabs, so a visit to them leaves those of
    // the earlier type intact. For other types the value is certain to exist by the next line.
    if (type != EntityType::WeaponModule && !m_lastStorageParams) m_lastStorageParams = StorageTabs();
    type == EntityType::WeaponModule ? UpdatePanelStructure(false, true) : UpdatePanelStructure(*m_lastStorageParams);
    switch (type) {
    case EntityType::Perk:
    case EntityType::Provision:
    case EntityType::Support:
    case EntityType::Tactics:
    // The consumables share the loadout's caption, while the types below are captioned by their
    // own names.
    case EntityType::Offense: return ChangeTextProcess(BKPage::Loadout);
    case EntityType::Unit:
    case EntityType::WeaponModule:
    case EntityType::WeaponMain:
    case EntityType::WeaponAdditional:
    case EntityType::WeaponMelee: return ChangeTextProcess(type);
    // Other types keep the caption they have; for unit modules OnUpgradesMode sets it.
    default: return;
    }
}

TopPanelSetup WndPanelTop::StorageTabs() const {
    switch (ui->CurrentEntityType()) {
    // The numbers are the places of these types in the list in FilterByTab; change both together,
    // or a press will open another type than the tab shows.
    case EntityType::Support: return ConsumableTabs(0);
    case EntityType::Tactics: return ConsumableTabs(1);
    case EntityType::Offense: return ConsumableTabs(2);
    case EntityType::Perk: return ConsumableTabs(3);
    case EntityType::Provision: return ConsumableTabs(4);
    case EntityType::Unit: return FactionTabs(ui->Filters().faction);
    case EntityType::WeaponMain: return MainWeaponTabs();
    // The remaining types have no tabs, just the balance.
    default: return {.resourcesShown = true};
    }
}

TopPanelSetup WndPanelTop::MainWeaponTabs() const {
    std::vector<int> inactive;
    for (const UIMainWeaponTabs tab : EnumValues<UIMainWeaponTabs>()) {
        // A tab is disabled when the unit can carry no visible weapon of its type.
        if (!CanCarryAny(*ui, WeaponTypeOfTab(tab))) inactive.push_back(static_cast<int>(tab));
    }
    const bool isArmed = ui->GetCurrentMainCoUnit() != nullptr;
    if (!isArmed)
        Log::Error("No weapons for unit: {}", ui->CurrentUnit() ? std::to_string(ui->CurrentUnit()->ID()) : "NULL UNIT");
    // Without a main weapon the filter is passed over and the first tab is chosen: a filter of 3
    // gives 3 for an armed unit and 0 for an unarmed one.
    TopPanelSetup setup = EnumTabs<UIMainWeaponTabs>(isArmed ? static_cast<int>(ui->Filters().mainWeapon) : 0);
    // EnumTabs fills in tabs on every call, so the optional can be used without a test.
    setup.tabs->disabled = std::move(inactive);
    return setup;
}

void WndPanelTop::AfterWindowOpened(KelWindow window) {
    using enum KelAnimationEvent;
    switch (window) {
    case KelWindow::Rating:
        SwitchButtonsOff();
        m_btnBack->View().PlayAnimation(Actuate);
        m_btnBack->View().PlayAnimation(Custom5);
        // The structure comes before the caption, and the caption is given by key, so m_page still
        // names the page underneath.
        UpdatePanelStructure(false, false);
        return ChangeTextProcess("UI_Page_Rating");
    case KelWindow::BattleResult:
        SwitchButtonsOff();
        m_btnBack->View().PlayAnimation(Custom4);
        UpdatePanelStructure(CaptionedTabs(BattleResultTab::Personal, "Result"));
        return ChangeTextProcess("UI_BattleResult");
    case KelWindow::Settings:
    case KelWindow::Social:
    case KelWindow::Ammunition:
    case KelWindow::GameModeSelection:
    case KelWindow::GlobalMap:
    case KelWindow::Mail:
    case KelWindow::Platoon:
        // Lifts the bar above the new window to keep it in reach, except while a battle result is
        // open.
        if (!m_pages->WindowExists(KelWindow::BattleResult)) BringToFront();
        return;
    default: return;
    }
}

void WndPanelTop::AfterWindowClosed(KelWindow window) {
    const auto returnToTabsOf = [this](BKPage page) {
        // Shows the tabs without passing a set of them, so m_mainTabs keeps the ones it was last
        // given.
        UpdatePanelStructure(true, false);
        ChangeTextProcess(page);
    };
    if (window == KelWindow::Mail && !m_socialJustLinked) return ChangeTextProcess(BKPage::Social);
    if (window == KelWindow::Social) {
        // The social window can lie over these pages without changing their tabs, so restoring the
        // caption is enough.
        if (m_page == BKPage::Settings || m_page == BKPage::Stat) return ChangeTextProcess(m_page);
        if (m_page == BKPage::Ranks && m_pages->WindowExists(KelWindow::BattleResult)) return UpdatePanelStructure(true, false);
        if (m_page == BKPage::Social && m_pages->WindowExists(KelWindow::Settings)) return returnToTabsOf(BKPage::Settings);
    } else if (window == KelWindow::Stat) {
        // The windows are tested in order and the first one found open names the caption; with
        // none of them open it falls back to the hangar's.
        if (m_pages->WindowExists(KelWindow::Chat)) return returnToTabsOf(BKPage::Chat);
        if (m_pages->WindowExists(KelWindow::Rating)) return ChangeTextProcess(BKPage::Rating);
        ChangeTextProcess(m_pages->WindowExists(KelWindow::Clans) ? BKPage::Clan : BKPage::Hangar);
    }
}

void WndPanelTop::OnClanAction(ClanAction action) {
    switch (action) {
    case ClanAction::ContributionPanelOpened:
    case ClanAction::BasePanelOpened:
    case ClanAction::PaymentPanelOpened:
    case ClanAction::PopupClosed:
        // The back button and the tabs vanish while a clan panel is open and return when the popup
        // closes. The balance stays for the contribution panel alone.
        m_group->View().EnableIf(action == ClanAction::PopupClosed);
        return UpdatePanelStructure(false, action == ClanAction::ContributionPanelOpened);
    default: return;
    }
}

void WndPanelTop::OnUpgradesMode(bool isOn) {
    if (ui->CurrentEntityType() != EntityType::UnitModule) return;
    // Leaving the upgrades replaces the remembered tabs with those of the unit's faction, which
    // also makes sure that the next line has a value to read. A current unit is required here.
    if (!isOn) m_lastStorageParams = FactionTabs(ui->CurrentUnit()->Bloc());
    UpdatePanelStructure(isOn ? EnumTabs<UIUnitTabs>(0) : *m_lastStorageParams);
    ChangeTextProcess(EntityType::UnitModule);
}

void WndPanelTop::SwitchButtonsOff() {
    m_panelButtons->View().Disable();
    m_vip->View().Disable();
    // The group is switched on because it holds the back button, which these windows need and the
    // hangar page hides.
    m_group->View().Enable();
}

void WndPanelTop::ShowResources(float y) {
    using enum KelAnimationEvent;
    KelView& resources = m_panelResources->View();
    // The target is written before the animation plays, so the resources move to this height: 0 is
    // their own place, -30 the lowered one.
    resources.SetAnimationValue(Actuate, KelAnimation::Type::Move, {0, y, 0, 0});
    resources.Enable();
    resources.PlayAnimation(Actuate);
}

void WndPanelTop::UpdatePanelStructure(const TopPanelSetup& setup) {
    // Stored first because ChangeTextProcess reads it later to decide whether the tabs need a new
    // width.
    m_tabsShown = setup.tabsShown;
    const bool resourcesShown = setup.resourcesShown;
    Log::Info("UpdatePanel TABS={} RESOURCES={}", m_tabsShown, resourcesShown);
    if (resourcesShown) {
        ShowResources(setup.page == BKPage::Donation ? kResourcesLoweredY : 0);
    } else {
        m_panelResources->View().Disable();
    }
    m_mainTabs->Show(m_tabsShown);
    // Hidden tabs must not catch presses meant for what lies beneath them.
    m_mainTabs->CanvasGroup().SetTakesPointer(m_tabsShown);
    if (!m_tabsShown) return;
    RectTransform& group = m_group->Rect();
    // Leaves room on the right for the balance: with resources 300 wide the edge is at -2 * 20 -
    // 300 = -340, without them at -20.
    group.SetOffsetMax({resourcesShown ? -2 * kGap - m_panelResources->Rect().Width() : -kGap, group.OffsetMax().y});
    // A setup without tabs keeps those already in place; it only shows them again.
    if (setup.tabs) m_mainTabs->Set(*setup.tabs);
}

void WndPanelTop::ChangeTextProcess(BKPage page) {
    // Callers that pass a page come through here and change m_page; those that pass a key or an
    // entity type do not.
    m_page = page;
    ChangeTextProcess("UI_Page_" + EnumName(page));
}

void WndPanelTop::ChangeTextProcess(const std::string& key) {
    using enum KelAnimationEvent;
    m_btnBack->SetWidget("Text", key);
    RectTransform& back = m_btnBack->Rect();
    RectTransform& tabs = m_mainTabs->Rect();
    // The new text has to be laid out before its width is read, or the button would be sized for
    // the old caption.
    back.ForceLayout();
    // A caption 110 wide makes the button 110 + 90 = 200. In a group 1000 wide, the tabs then get
    // 1000 - 200 - 20 = 780 and their left edge moves to 220.
    const float width = m_btnBack->GetWidget("Text")->Rect().Width() + kBackButtonBesideCaption;
    if (m_tabsShown) m_mainTabs->SetWidth(m_group->Rect().Width() - width - kGap);

    // Drops the resize still running from an earlier caption; otherwise two tweens would pull the
    // same edges towards different widths.
    ClearTweens();
    // The lambdas refer to the rects themselves and not to copies, so the button and the tabs have
    // to live as long as the tweens do.
    AddTween(TweenService().To<float>([&back] { return back.Width(); }, [&back](float size) { back.SetSize(kHorizontal, size); },
                                      width, kResizeSeconds));
    AddTween(TweenService().To<float>([&tabs] { return tabs.OffsetMin().x; },
                                      [&tabs](float x) { tabs.SetOffsetMin({x, tabs.OffsetMin().y}); }, width + kGap,
                                      kResizeSeconds));
    m_btnBack->View().PlayAnimation(Custom1);
    m_btnBack->View().PlayAnimation(Custom2);
}

}  // namespace Orv
