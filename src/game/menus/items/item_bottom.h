#pragma once

#include <optional>

#include "game/contracts/game_data/i_entity.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IUIBankItem;
class IUIItem;

/// What a discount ribbon reads for a product's price and its price before the offer, in whole percent; nothing when the price
/// before the offer truncates to 0, so that there is nothing to divide by.
std::optional<int> DiscountPercent(float price, float ribbonValue);

/// What a card of the bottom carousel is set up with: the thing shown, its kind, whether it is the current one, and a bank
/// product whose discount the card shows.
struct ItemBottomSetup {
    IUIItem* item = nullptr;
    EntityType type{};
    std::optional<bool> isCurrent;   ///< Left out where a card is only refreshed.
    IUIBankItem* product = nullptr;  ///< The thing shown itself when it is a bank product.
};

/// One card of the hangar's bottom carousel: a unit, module, weapon, consumable, camouflage or decal, with its level, lock,
/// ownership mark, discount ribbon and, for a rented look, the time left. The bottom panel handles its clicks.
class ItemBottom final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Set(const KelParams& param) override;
    void UpdateUI();
    void Clear();

    const IUIItem* Content() const { return m_content; }

private:
    void UpdateEventHandler(KelUpdateType type) override;
    void UpdateCategory();
    void ShowPicture();
    void LogMissingCopy(const std::string& what) const;

    EntityType m_type = EntityType::None;
    Color m_vipColor = Color::FromHex(0xF5C542);
    IUIItem* m_content = nullptr;  ///< Catalogue entries outlive their cards.
    std::shared_ptr<IUIEntity> m_bought;
    bool m_current = false;
    std::optional<int> m_discountPercent;  ///< Read when the card is set up, as the bank may rebuild its products.
    bool m_hasDiscount = false;
    bool m_ticks = false;
};

}  // namespace Orv
