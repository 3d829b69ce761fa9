#pragma once

#include "game/economy/bank/purchasable_item.h"

namespace Orv {

/// A time-limited offer of the options, which may also be advertised over the whole screen.
struct DiscountOffer : IUIFullScreenSale {
    DiscountOffer(const Json& entry, std::string title);

    int Time() const override { return SecondsUntil(endTime); }
    virtual SharedSprite Sprite() const { return nullptr; }
    virtual SharedSprite SpriteFront() const { return nullptr; }
    virtual CurrencyValue OldPrice() const { return {}; }
    /// The unit that a unit offer sells; 0 for any other.
    virtual int ID() const { return 0; }
    /// Takes the price and the description from the item that it advertises.
    void Advertise(const PurchasableItem& item);

    std::string stringID;  ///< That of its item.
    int endTime;           ///< Unix seconds.
    bool fullScreen;
    std::string title;
    std::string description;
    CurrencyValue price;
    std::string priceString;
    CurrencyValue contentCount;
    CurrencyValue oldContentCount;
};

/// A currency pack that holds more than usual.
struct BankOffers final : DiscountOffer {
    explicit BankOffers(const Json& entry);

    SharedSprite Sprite() const override { return LoadTexture("FSS_" + EnumName(contentCount.Type())); }
    void ApplyTo(PurchasableItem& item) const;
};

/// VIP time with extra days.
struct VipOffer final : DiscountOffer {
    explicit VipOffer(const Json& entry);

    CurrencyValue OldPrice() const override { return price; }
    void ApplyTo(PurchasableItem& item) const;

    int extraDays;
};

/// A unit that is cheaper to research or to buy.
struct TankOffer final : DiscountOffer {
    explicit TankOffer(const Json& entry);

    SharedSprite Sprite() const override { return LoadTexture("FSS_" + stringID); }
    SharedSprite SpriteFront() const override { return LoadTexture("FSS_" + stringID + "_Front"); }
    CurrencyValue OldPrice() const override { return priceOld; }
    int ID() const override { return id; }

    int id;
    CurrencyValue priceOld;
};

}  // namespace Orv
