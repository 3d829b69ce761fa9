#pragma once

#include "game/contracts/profile/money.h"
#include "game/menus/bank/kit_reward.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

struct PurchasableItem;
class DissolveEffect;
class IUnitHangar;

/// The rewards of a kit in the order that its window shows them. With three, the most valuable of unit, weapon, VIP time and
/// gold stands in the middle. A weapon that the catalogue lacks is left out.
std::vector<KitType> KitRewards(const PurchasableItem& kit, const std::function<bool(int coUnitId)>& isKnownWeapon);
/// The weapons of a kit's rewards, in order.
std::vector<int> KitWeapons(const PurchasableItem& kit);

/// One kit: its picture, bonus, limit, countdown and price, and a row of all that it holds. Its button buys it.
class WndKit final : public BKController {
public:
    static constexpr int kBuy = 6;
    static constexpr int kClose = 99;
    static constexpr int kCloseOther = 101;

    void Describe(Fields& fields) override;
    const std::vector<KitType>& Rewards() const { return m_rewards; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnViewOpen() override;
    void OnViewClose() override;

    void SetRewards();
    void AddItemKit(KitType type, int sameBefore);
    void ShowTimer();
    void Hide();

    Handle<BKController> m_top;
    Handle<BKController> m_profit;
    Handle<BKController> m_timer;
    Handle<BKController> m_button;
    Handle<SceneObject> m_itemsParent;
    Handle<ScrollView> m_scrollRect;
    Handle<DissolveEffect> m_effect;
    Handle<DissolveEffect> m_effectChar;

    std::shared_ptr<PurchasableItem> m_content;
    IUnitHangar* m_unit = nullptr;
    std::vector<KitType> m_rewards;
    List m_items;
};

/// One reward in a kit's row.
class ItemKit final : public BKController {
public:
    static constexpr int kSilverMax[] = {200'000, 500'000, 1'300'000};
    static constexpr int kGoldMax[] = {300, 700, 2'500, 20'000, 60'000, 200'000};

    /// The position of the first threshold that the amount does not pass, else the last.
    static int PackIndex(std::span<const int> thresholds, std::int64_t amount);

private:
    void OnSetup(const KelParams& param) override;
    void DrawVip(int vipSeconds);

    KitType m_type = KitType::None;
    int m_intValue = 0;
    CurrencyValue m_currency;
};

}  // namespace Orv
