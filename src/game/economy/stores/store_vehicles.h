#pragma once

#include "game/economy/stores/sub_store.h"

namespace Orv {

class IBank;
class IUI;

/// Researches, buys and sells whole units, one at a time. Its own subscribers hear its requests for pages.
class StoreVehicles final : public SubStore, public SenderBase {
public:
    void Inject(Container& services) override;
    void Init(IStore& store) override;
    void Reaction(Message message, const Parameters& parameters) override;
    std::string Description() const override { return "[Store] " + Owner().Name(); }

private:
    void OnStoreAction(StoreActionType action, int unitId);
    void TakeNextStep(int unitId, bool opensPage);
    bool IsBusy(std::string_view request) const;
    void Research(IUnitHangar& unit);
    void Buy(IUnitHangar& unit);
    CurrencyValue PriceOf(const IUnitHangar& unit) const;
    void OfferSale(IUnitHangar& unit);
    void OnSaleAnswered(bool isAccepted);
    void SendOrder(const std::vector<int>& order) const;
    std::vector<int>& Order() const;
    std::vector<int> OrderWithout(int unitId) const;

    void OnAnswer(const DataResponse& response);
    void OnResearched(IUnitHangar& unit);
    void OnBought(IUnitHangar& unit);
    void OnSold(IUnitHangar& unit);
    void OnUnlocked(const Json& unitIds);

    IUnitHangar* m_unitForSale = nullptr;  ///< While its box is open.
    IBank* m_bank = nullptr;
    IUI* m_ui = nullptr;
};

}  // namespace Orv
