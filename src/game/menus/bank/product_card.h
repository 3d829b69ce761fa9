#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

struct PurchasableItem;
class BKSpriteSheetAnimation;
class KelWidget;

/// What a product's card is set up with.
struct ProductCardSetup {
    std::shared_ptr<PurchasableItem> product;
};

/// A card of one bank product: its title, picture, ribbon, discount, limit, countdown, badge and price, and a buy button. The
/// bank's cards and the shop's differ in a few looks and presses, which the two final classes decide.
class ProductCard : public BKController {
public:
    static constexpr int kInfoButton = 111;

    void Describe(Fields& fields) override;
    const std::shared_ptr<PurchasableItem>& Content() const { return m_content; }
    BKController& Button() const { return *m_button; }

protected:
    void OnSetup(const KelParams& param) override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    virtual bool IsShop() const = 0;
    /// The bank card draws animated products; the shop card has nothing of the kind.
    virtual void DrawAnimated() {}
    virtual void DrawPicture() = 0;
    virtual void DrawUnitOffer() = 0;
    virtual void DrawPrice() = 0;
    virtual void DrawLabel() = 0;
    /// After the premium duration's digits are drawn.
    virtual void PlaceDigits(KelWidget& first, bool isPair) {}
    virtual void OnPress(const KelViewEventArgs& e) = 0;

    void DrawRibbonOrDiscount();
    void DrawPremium();
    void DrawKit();
    void DrawStorePrice();
    void StartCountdown();
    KelView& TimeView() const;
    std::string TimeWidget() const { return IsShop() ? "ExpirationTime" : "Time"; }
    void SetRibbon(const std::string& text, const std::string& value, const SharedSprite& icon,
                   const std::string& background = {});
    void SetLimited(const std::string& key, const std::string& value);
    /// The product's purchase, or its unit's.
    void Buy() const;

    std::shared_ptr<PurchasableItem> m_content;
    Handle<BKController> m_button;
    Handle<BKController> m_btnInfo;
    bool m_isTicking = false;
};

/// The card of the bank window.
class ItemDonation final : public ProductCard {
public:
    void Describe(Fields& fields) override;

private:
    bool IsShop() const override { return false; }
    void DrawAnimated() override;
    void DrawPicture() override;
    void DrawUnitOffer() override;
    void DrawPrice() override;
    void DrawLabel() override;
    void PlaceDigits(KelWidget& first, bool isPair) override;
    void OnPress(const KelViewEventArgs& e) override;

    Handle<BKSpriteSheetAnimation> m_arss;
    bool m_bt = false;  ///< The template's layout with smaller premium digits.
};

/// The card of the shop window.
class ItemShop final : public ProductCard {
private:
    bool IsShop() const override { return true; }
    void DrawPicture() override;
    void DrawUnitOffer() override;
    void DrawPrice() override;
    void DrawLabel() override;
    void OnPress(const KelViewEventArgs& e) override;
};

/// The share that a unit offer takes off its old price, in whole percent; none without an old price.
std::optional<int> UnitDiscountPercent(float price, int oldPrice);

}  // namespace Orv
