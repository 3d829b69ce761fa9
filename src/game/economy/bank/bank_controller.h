/*
 * Declares the bank, which keeps one catalogue and sells from it in two ways: cash products go
 * through LocalStoreSdk, the rest through messages to the server side. Rebuild replaces the
 * catalogue as a whole, and the queries and the buying code look items up in it by id. The bodies
 * are divided by task between bank_controller.cpp, bank_catalogue.cpp and bank_purchases.cpp.
 */
#pragma once

#include "game/contracts/economy/i_bank.h"
#include "game/economy/bank/discount_offer.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/data_exchange.h"

namespace Orv {

class IAppsFlyerImpl;
class IMapEntity;
class IDataHandler;
class ILogger;
class IMainData;
class IOffersController;
class IProfile;
class ISceneManager;
class IStore;
class IUI;
class IUniversalAnaliticModule;
struct MessageBoxAnswer;
class IUnitHangar;
class LocalStoreSdk;

/// Builds the bank's catalogue from the options and the profile, and sells it for money or for game currency.
class BankController final : public MonoSenderBase, public IBank {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    BankItems SaleItems() const override;
    /// The store that takes money has started.
    bool IsInitialized() const;
    bool IsInitializedProgress() const override { return true; }
    bool Empty() const override;
    bool TypeExists(DonationType type) const override;
    bool AvailabilityCheckDonationType(CurrencyType currency) const override;
    void SendEventuiFullScreenSaleBankOffers(bool isAsked) override;
    PurchasableItem* GetPurchasableItemByStringID(std::string_view id) const;

private:
    // Keyed by the offer's stringID, which equals that of the item it applies to.
    template <class Offer>
    using Offers = OrderedMap<std::string, std::shared_ptr<Offer>>;

    void OnFirstFrame() override;
    void OnAnswer(const DataResponse& response);
    void OpenPage(const Parameters& request);
    bool Sells(DonationType type) const;

    // The catalogue.
    void Rebuild();
    // Defined in bank_catalogue.cpp and therefore usable only there.
    template <class Offer>
    Offers<Offer> ReadOffers(const Json& entries);
    // The offer may be null. If given, it is filled in with the unit's sale for its advert.
    void AddUnit(IUnitHangar& unit, TankOffer* offer);
    void RepriceUnit(int unitId);
    void AddLookOffer(const Json& offers, const char* name, const char* image);
    void AddProduct(const Json& entry, const Offers<BankOffers>& packs, const Offers<VipOffer>& vips);
    PurchasableItems MakeSpecialOffers();
    // Also puts the special offers in front of the sorted items.
    void SortItems(const PurchasableItems& specialOffers);
    void FillInItemPricesFromIAP();
    // Does nothing for an item without an advert, and removes the advert of an inactive item.
    void UpdateFullScreenSale(const PurchasableItem& item);

    // Buying.
    void Buy(const std::string& productId);
    // The cash branch of Buy, which has already locked the screen.
    void BuyProductId(const std::string& productId);
    void OnVipAnswer(const DataResponse& response);
    void OnUnitAnswer(DataKey key, const DataResponse& response);
    // Needs a built catalogue, because the store receives its products from m_items.
    void InitializePurchasing();
    void OnSdkStarted();
    void OnPurchased(const StorePurchase& purchase);
    void OnDeclined(const StorePurchase& purchase);
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
    // Each way out of a purchase must reach this, or the screen stays locked after Buy.
    void Unlock() { Event(Message::LockUI, {false}); }
    void OnReconnectAnswer(const MessageBoxAnswer& answer);
    void OnMapLoaded(const IMapEntity* map);

    // The unit items of m_items by unit ID, sharing the same objects, so that RepriceUnit can
    // change one in place.
    OrderedMap<int, std::shared_ptr<PurchasableItem>> m_unitItems;
    // Offers to advertise, in the order they were read; refilled by Rebuild.
    std::vector<std::shared_ptr<DiscountOffer>> m_fullScreenSales;
    // Stays set once somebody has asked, so that a request made too early is met when the store
    // starts.
    bool m_areFullScreenSalesAsked = false;
    // Set by the first start and cleared only when the player agrees to reconnect.
    bool m_isSdkStarting = false;
    bool m_vipBought = false;  ///< Until the next map has loaded.

    Handle<LocalStoreSdk> m_sdk;
    IProfile* m_profile = nullptr;
    IMainData* m_mainData = nullptr;
    IUI* m_ui = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IStore* m_store = nullptr;
    IOffersController* m_offersController = nullptr;
    ILogger* m_logger = nullptr;
    IUniversalAnaliticModule* m_universalAnalitic = nullptr;  ///< Null in a build without one, like the next.
    IAppsFlyerImpl* m_appsFlyer = nullptr;
};

}  // namespace Orv
