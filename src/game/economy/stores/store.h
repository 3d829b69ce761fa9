#pragma once

#include "game/contracts/economy/i_store.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IBank;
class IDataHandler;
class ILogger;
class IMainData;
class IProfile;
class IUI;
class StaticContainer;
class SubStore;

/// Sells hangar slots and nicknames itself, and hands every message on to the sub-stores on its object, in their order.
class Store final : public MonoSenderBase, public IStore {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    IUnitHangar* CurrentUnit() const override { return m_currentUnit; }
    void NotEnoughMoney(const CurrencyValue& missing) override;
    bool Afford(const CurrencyValue& price) override;
    void ChangeNick(const CurrencyValue& price, const std::string& nick) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Select(int unitId);
    void OfferSlot();
    void BuySlot();
    void OnBoxResult(const Parameters& result);
    void HandOn(Message message, const Parameters& parameters);

    IUnitHangar* m_currentUnit = nullptr;
    std::vector<Handle<SubStore>> m_subStores;

    IProfile* m_profile = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    IMainData* m_mainData = nullptr;
    IBank* m_bank = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;
    StaticContainer* m_everybody = nullptr;  ///< The channel for everybody, which the store listens to and speaks on.
};

}  // namespace Orv
