#pragma once

#include "game/contracts/clans/clan.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// What the upgrade popup is set up with: the clan item, its clan and whether it is a bonus, else a supply.
struct ClanUpgradeSetup {
    std::shared_ptr<IUIClanItem> item;
    std::shared_ptr<Clan> clan;
    bool isBonus = false;
};

/// The popup that researches a clan consumable or raises a clan bonus or consumable by a level: the price beside the
/// treasury, each level's effect with the next one marked, and a confirm button only when the treasury can pay.
class ClanUpgrade final : public BKController {
public:
    static constexpr int kConfirm = 21;
    static constexpr int kCancel = 22;

    /// Whether the treasury holds each currency of the price; a currency that either lacks counts as none.
    static bool CanAfford(const std::vector<CurrencyValue>& treasury, const Currency& price);

    void Describe(Fields& fields) override;
    void UpdateUI();
    void ClearItemList();

private:
    void OnSetup(const KelParams& param) override;
    void OnViewDeactivate() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<BKController> m_button1;
    Handle<RectTransform> m_content;
    std::vector<Handle<KelController>> m_items;
    std::shared_ptr<Clan> m_clan;
    std::shared_ptr<IUIClanItem> m_item;
    bool m_isBonus = false;
};

/// What the replacement popup is set up with: the items to choose from and the one to show first.
struct ClansReplaceSetup {
    Clan::Items items;
    std::optional<int> currentId;
};

/// The popup that replaces the clan's bonus in force: the bonuses in a row of tiles, starting on the one in force, and the
/// effect of the one picked.
class ClansReplace final : public BKController {
public:
    void Describe(Fields& fields) override;
    void ShowItem(int index);

    const std::shared_ptr<IUIClanItem>& NewBonus() const { return m_newBonus; }

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    /// Selects the tiles that `isChosen` names and deselects the others.
    void SelectTile(const std::function<bool(const KelView&)>& isChosen) const;

    int m_spacing = 20;    ///< Canvas units between tiles.
    int m_itemSize = 320;  ///< Canvas units: a tile's width.
    Handle<RectTransform> m_itemsParent;
    std::shared_ptr<IUIClanItem> m_newBonus;
    int m_currentID = -1;
    Clan::Items m_items;
};

/// A level's text for an item: the key of its effect with standard or premium upkeep.
std::string LevelText(const IUIClanItem& item, int level, bool isPremium);

}  // namespace Orv
