#pragma once

#include "engine/core/signal.h"
#include "game/economy/bank/store_product.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class ILocalization;

class IDataHandler;
class IUI;

/// Stands in for a store that takes money. It charges nothing and says so: the player confirms a box, and the game server
/// credits the product.
class LocalStoreSdk final : public MonoSenderBase, public virtual ISubscriber {
public:
    Signal<> OnStarted;
    Signal<const StorePurchase&> OnPurchased;
    Signal<const StorePurchase&> OnDeclined;
    Signal<const StoreProduct&, const std::string&> OnPurchaseFailed;

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// Sells these at their listed prices, from the next frame on.
    void Initialize(std::vector<StoreProduct> products);
    bool IsStarted() const { return m_isStarted; }
    const std::vector<StoreProduct>& Products() const { return m_products; }
    const StoreProduct* Find(std::string_view id) const;
    /// The receipt comes from the game server once the player has confirmed.
    void InitiatePurchase(const StoreProduct& product);

private:
    Routine Connect();
    void OnConfirmation(bool isAccepted);
    void OnCredit(const Parameters& response);

    std::vector<StoreProduct> m_products;
    bool m_isStarted = false;
    std::optional<StorePurchase> m_pending;

    IDataHandler* m_dataHandler = nullptr;
    IUI* m_ui = nullptr;
    ILocalization* m_localization = nullptr;
};

}  // namespace Orv
