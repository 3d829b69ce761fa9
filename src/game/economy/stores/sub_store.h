#pragma once

#include "engine/scene/component.h"
#include "game/contracts/economy/i_store.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/http/data_exchange.h"

namespace Orv {

class ILogger;
class IMainData;
class IProfile;

/// Trades in one kind of item. It sits on the store's object, hears all that the store hears, and speaks through it.
class SubStore : public Component, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    virtual void Init(IStore& store) { m_store = &store; }

protected:
    bool Afford(const CurrencyValue& price) const { return m_store->Afford(price); }
    void Request(DataKey key, const RequestFields& fields = {}) const;
    /// Shows a box that only informs.
    void Notify(const char* title, const char* text) const;
    /// Tells the analytics of a trade.
    template <ListedRecord Report>
    static void Track(const Report& report) {
        Dispatcher::Send(EventId::UniversalAnalyticEvent, report);
    }
    /// A number that the answered request carried; `IStore::kNone` when it had none.
    static int Echoed(const DataResponse& response, std::string_view field);

    StoreItemType m_itemType = StoreItemType::Vehicle;
    IStore* m_store = nullptr;
    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
