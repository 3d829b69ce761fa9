#pragma once

#include "game/contracts/ui_layer/page.h"
#include "game/hangar/page/top_panel_setup.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IBank;
class IChatControllerCommon;
class PanelTabs;
enum class ClanAction : int;

/// The bar above every page of the hangar: the balance, shortcuts on the hangar page, and on the others the way back and the
/// page's tabs. A press on a tab raises `TabClicked`.
///
/// `UpdateTopPanel` carries a `TopPanelSetup`.
class WndPanelTop final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void GoBack();
    void FilterByTab(int tab);
    void InitBankButtons();
    void OnBankInited();
    void UpdateBalance();
    void PlaceVIP();
    void UpdateVIP();

    // wnd_panel_top_pages.cpp
    void OnPage(BKPage page, BKPage left);
    void DressForHangar();
    void DressForPage(BKPage page);
    void DressForStorage();
    TopPanelSetup StorageTabs() const;
    TopPanelSetup MainWeaponTabs() const;
    void AfterWindowOpened(KelWindow window);
    void AfterWindowClosed(KelWindow window);
    void OnClanAction(ClanAction action);
    void OnUpgradesMode(bool isOn);
    void SwitchButtonsOff();
    void ShowResources(float y);
    void UpdatePanelStructure(const TopPanelSetup& setup);
    void UpdatePanelStructure(bool showTabs, bool showResources) {
        UpdatePanelStructure({.tabsShown = showTabs, .resourcesShown = showResources});
    }
    void ChangeTextProcess(BKPage page);
    void ChangeTextProcess(EntityType type) { ChangeTextProcess("UI_Page_" + EnumName(type)); }
    void ChangeTextProcess(const std::string& key);

    IBank* m_bank = nullptr;

    Handle<PanelTabs> m_mainTabs;
    Handle<BKController> m_group;  ///< Of the back button and the tabs.
    Handle<BKController> m_panelResources;
    Handle<BKController> m_panelButtons;
    Handle<BKController> m_btnBack;
    Handle<BKController> m_btnDonate;
    Handle<BKController> m_exp;
    Handle<BKController> m_silver;
    Handle<BKController> m_gold;
    Handle<BKController> m_vip;

    BKPage m_page = BKPage::None;  ///< The one that the caption names.
    std::optional<TopPanelSetup> m_lastStorageParams;
    bool m_tabsShown = false;
    bool m_isPreviewTank = false;
    bool m_socialJustLinked = false;
};

/// "<size=40>12</size>d ": the number large, its unit as it is. A time without a unit stays as it is.
std::string EnlargeVIPTime(std::string time);

}  // namespace Orv
