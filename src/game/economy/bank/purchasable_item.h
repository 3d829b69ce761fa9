#pragma once

#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/economy/reward_data.h"
#include "game/economy/bank/store_product.h"

namespace Orv {

struct SpecialOffer;

/// The badge on a tile.
ENUM(TypeProductLabel, None, BestValue, MostPopular);

/// Seconds from now, on the server's clock, to a Unix time.
int SecondsUntil(int endTime);
/// A picture from UI/Textures; null when there is none.
SharedSprite LoadTexture(const std::string& name);

/// One thing that the bank sells.
struct PurchasableItem final : IUIBankItem {
    static constexpr int kSecondsInDay = 86'400;

    /// From an entry of the options' "DonateCatalog".
    static std::shared_ptr<PurchasableItem> FromCatalogue(const Json& entry);
    static std::shared_ptr<PurchasableItem> FromSpecialOffer(const SpecialOffer& offer);

    int ID() const override { return -1; }
    std::string Name() const override { return name; }
    SharedSprite Sprite() const override;
    Orv::Status Status() const override { return Orv::Status::Locked; }
    DonationType Type() const override { return type; }
    std::string StringID() const override { return stringID; }
    std::string Title() const override;
    std::string MiniIcon() const override { return miniIcon; }
    bool IsActive() const override { return isActive; }
    bool Show() const override { return show; }
    int SaleTime() const override { return SecondsUntil(endTime); }

    bool HasDiscount() const { return stock && SaleTime() > 0; }
    bool IsMoney() const { return type == DonationType::Gold || type == DonationType::Silver; }
    bool ContainsInfo() const { return type == DonationType::Premium || type == DonationType::Kit; }
    std::string InfoTitle() const;
    /// Texts and text keys.
    std::vector<std::string> InfoDescription() const;

    std::string name = "no_name";
    DonationType type = DonationType::Silver;
    std::string stringID = "no_stringID";  ///< The store's product id, or a unit's id.
    bool isActive = false;                 ///< It can be bought.
    bool forCash = false;                  ///< It is sold for money, and not for game currency.
    StoreProductType iAPProductType = StoreProductType::NonConsumable;
    CurrencyValue price;
    std::string priceString;  ///< The store's own text.
    std::string fakeInnap;    ///< The product whose price is shown as the old one.
    CurrencyValue fakeInnapPrice;
    std::string fakePriceString;

    CurrencyValue currencyContent;  ///< What a pack gives.
    std::vector<CurrencyValue> kitCurrencies;
    std::vector<RewardData> rewards;
    int vipSeconds = 0;
    int unitID = 0;
    std::string nameUnit;
    bool isPremium = false;
    int camouflageID = 0;
    int decalID = 0;

    bool stock = false;             ///< An offer applies.
    CurrencyValue discountContent;  ///< What it gives during the offer; days count as `Exp`.
    int discountFullDays = 0;
    int endTime = 0;     ///< Unix seconds.
    int buyOfTimes = 0;  ///< How often it can be bought.
    int alreadyBuyOfTimes = 0;
    int timeToReset = 0;
    bool show = true;  ///< It may open its window by itself.

    std::string image = "No_Icon";
    mutable SharedSprite sprite;  ///< Loaded from `image` when first needed.
    std::string miniIcon;
    bool animated = false;
    bool hasRibbon = false;
    CurrencyValue ribbonContent;
    TypeProductLabel productLabel = TypeProductLabel::None;
};

}  // namespace Orv
