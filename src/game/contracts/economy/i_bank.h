#pragma once

#include "engine/core/reactive.h"
#include "game/contracts/economy/donation_type.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IUIBankItem;
struct PurchasableItem;
struct StorePurchase;
enum class CurrencyType : int;

using BankItems = std::vector<std::shared_ptr<IUIBankItem>>;
using PurchasableItems = std::vector<std::shared_ptr<PurchasableItem>>;

/// Sells currency, VIP time and offers.
class IBank : public virtual ISender, public virtual ISubscriber {
public:
    /// In display order. A rebuild of the catalogue makes new items.
    const PurchasableItems& Items() const { return m_items; }
    virtual BankItems SaleItems() const = 0;
    /// Its catalogue has arrived; `OnBankIAPInitialized` says when.
    virtual bool IsInitializedProgress() const = 0;
    virtual bool Empty() const = 0;
    virtual bool TypeExists(DonationType type) const = 0;
    /// Whether the currency can be bought here.
    virtual bool AvailabilityCheckDonationType(CurrencyType currency) const = 0;
    /// Once it has been asked with true, sends `FullScreenSale` when there are such offers.
    virtual void SendEventuiFullScreenSaleBankOffers(bool isAsked) = 0;

    /// Each rebuild sets a new list; null before the first.
    Reactive<std::shared_ptr<const PurchasableItems>> SpecialOffersListReactive;
    /// A purchase for money has been completed.
    Signal<const StorePurchase&> OnPurchasedEvent;

protected:
    PurchasableItems m_items;
};

}  // namespace Orv
