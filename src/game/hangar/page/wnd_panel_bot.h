#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

class IBank;
class ItemBottom;

/// Where a carousel of `count` cards of `width` with `spacing` between them, `screen` wide, scrolls to show card `target`: 0 is
/// its start, 1 its end. `pivot` is the cards' horizontal pivot.
float CarouselPosition(int target, int count, int spacing, int width, int screen, float pivot);

/// The hangar's bottom bar: a carousel of the things of the current kind that the player can pick for the current unit, and
/// for the carried kinds a row of the unit's slots. It picks and scrolls to the current thing and reports the player's picks.
class WndPanelBot final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const KelParams& param) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    const std::vector<IUIItem*>& Content() const { return m_content; }

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnViewClose() override;

    EntityType Kind() const { return ui->CurrentEntityType(); }
    void UpdateItems();
    std::vector<IUIItem*> ThingsOfKind(int& current);
    // One function a kind of thing: each picks the things that the panel lists, and the one that it starts at.
    std::vector<IUIItem*> WeaponModules(int& current);
    std::vector<IUIItem*> UnitModules();
    std::vector<IUIItem*> Units(int& current);
    std::vector<IUIItem*> Weapons(EntityType kind, int& current);
    std::vector<IUIItem*> Carried(EntityType kind);
    void RefreshEntities(const KelParams& param);
    void OnTabClicked();
    void UpdateSlots();
    void SelectCurrentSlot();
    void AutopickItem();
    void AutopickSlot(bool tabChange);
    void ScrollTo(int target, bool instant);
    void OnScroll();
    void EnableItem(int index, bool enable);
    void CheckPopup();
    void OnItemSelect(BKController& item);
    int GetFirstUnlockedConsumable() const;
    int SlotConsumableIndex() const;
    void RefreshNotificator();

    IBank* m_bank = nullptr;

    int m_spacing = 20;
    int m_itemSize = 320;
    Handle<BKController> m_scrollRectCont;
    Handle<Engine::ScrollView> m_scrollRect;
    Handle<RectTransform> m_itemsParent;
    Handle<BKController> m_notificator;
    Handle<BKController> m_popup;
    Handle<BKController> m_scrollBar;
    Handle<BKController> m_entitySlotparent;
    Handle<BKController> m_btnToggle;

    EntityType m_lastUpdatedType = EntityType::None;
    UIMainWeaponTabs m_lastUpdatedMainWeaponType = UIMainWeaponTabs::Assault;
    GameFaction m_lastUpdatedUnitType = GameFaction::SDT;
    bool m_weaponOwnedFilter = false;
    int m_leftVisibleItem = 0;
    int m_rightVisibleItem = 0;
    int m_currentWidth = 1920;
    int m_showPopupAt = kNone;
    Clamper m_moduleUpgradeTime;
    int m_defaultItemIndex = kNone;
    int m_autoClickId = kNone;
    Handle<BKController> m_currentItem;
    bool m_notifInProgress = false;
    List m_items;
    std::vector<IUIItem*> m_content;  ///< Catalogue entries, which outlive the bar.
    List m_itemsSlots;
};

}  // namespace Orv
