#pragma once

#include "game/contracts/clans/clan.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ClanUpgrade;
class ClansReplace;
class IConsumableEntity;
class IUIEntity;

/// What a clan item's card is set up with.
struct ClanItemSetup {
    std::shared_ptr<IUIClanItem> item;
};

/// A tile of the research tab or of the bonus replacement: an item's picture, name and level.
class ClanItem final : public BKController {
public:
    const std::shared_ptr<IUIClanItem>& Content() const { return m_content; }
    void UpdateUI();

private:
    void OnSetup(const KelParams& param) override;

    std::shared_ptr<IUIClanItem> m_content;
};

/// What the research page is set up with: the player's clan.
struct ClansResearchSetup {
    std::shared_ptr<Clan> clan;
};

/// The research tab of the clan window: a tile for each clan consumable, researched or not, and one for the bonus in force;
/// the chosen item's effect and the price of its next level, and the popups that research it, raise it or replace the bonus.
class ClansResearch final : public BKController {
public:
    /// A consumable of the catalogue that the clan has not researched: it stands at the level whose price is the research's.
    class CustomClanItem final : public IUIClanItem {
    public:
        explicit CustomClanItem(const IConsumableEntity& consumable);

        int ID() const override { return m_id; }
        bool IsBuff() const override { return false; }
        bool IsFake() const override { return true; }
        std::string Name() const override { return m_name; }
        std::string Description() const override { return m_description; }
        SharedSprite Sprite() const override { return m_sprite; }
        bool ComingSoon() const override { return m_comingSoon; }
        EntityType SlotType() const override { return m_slotType; }
        const std::vector<LevelInfo>& Levels() const override { return m_levels; }
        const LevelInfo* CurrentLevel() const override { return LevelAt(0); }
        const LevelInfo* NextLevel() const override { return LevelAt(0); }

    private:
        int m_id;
        std::string m_name;
        std::string m_description;
        SharedSprite m_sprite;
        bool m_comingSoon;
        EntityType m_slotType;
        std::vector<LevelInfo> m_levels;
    };

    static constexpr int kBonusTile = 1000;
    static constexpr int kUpgradeButton = 8;
    static constexpr int kActionButton = 9;
    static constexpr int kUpgradeConfirm = 21;
    static constexpr int kUpgradeCancel = 22;
    static constexpr int kInfoClose = 24;
    static constexpr int kReplaceConfirm = 26;
    static constexpr int kReplaceCancel = 27;
    /// The days of premium upkeep after which the bonus may be replaced without it.
    static constexpr int kReplacementDays = 15;

    /// Whether an item has no level left to buy; a level beyond the catalogue counts as the top one.
    static bool IsAtMax(const IUIClanItem& item);
    /// The catalogue's clan consumables, those already out first, each in catalogue order.
    static std::vector<IUIEntity*> ConsumableOrder(const std::vector<IUIEntity*>& consumables);

    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void UpdateUI();
    void ShowItem(const std::shared_ptr<IUIClanItem>& item, bool bonus);
    const std::shared_ptr<IUIClanItem>& CurrentItem() const { return m_currentItem; }
    bool CurrentIsBonus() const { return m_currentIsBonus; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void Choose(ClanItem& tile);
    std::shared_ptr<IUIClanItem> ItemOf(const ClanItem& tile) const;
    void DeselectClanItem(int position);
    void ShowEffect(const IUIClanItem& item);
    void ShowCosts(const IUIClanItem* item, bool shown, bool atMax);
    void ShowBlocker();
    std::shared_ptr<IUIClanItem> Unlocked(int id) const;
    std::shared_ptr<IUIClanItem> GetCustomItem(IUIEntity& entity) const;
    void OpenPopup(BKController& popup) const;
    void PopupClosed() const;
    int MyRank() const;

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_replaceContent;
    Handle<BKController> m_panelLeft;
    Handle<BKController> m_panelRight;
    Handle<BKController> m_buttonAction;
    Handle<BKController> m_buttonUpgrade;
    Handle<ClanUpgrade> m_upgrade;
    Handle<BKController> m_replaceInfo;
    Handle<ClansReplace> m_replace;
    Handle<BKController> m_replaceScroll;
    Handle<ClanItem> m_currentBonus;
    bool m_bt = false;  ///< The warmer label colour of the effect lines.

    bool m_currentIsBonus = false;
    std::vector<Handle<ClanItem>> m_items;
    Clan::Items m_tileItems;  ///< The item of each consumable tile, by its position.
    std::vector<Handle<ClanItem>> m_itemsReplace;
    Clan::Items m_unlockedItems;
    Clan::Items m_bonuses;
    std::shared_ptr<IUIClanItem> m_currentItem;
    std::shared_ptr<Clan> m_clan;
    Handle<ClanItem> m_currentCont;
};

}  // namespace Orv
