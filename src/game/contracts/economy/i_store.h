#pragma once

#include <string>

#include "game/contracts/economy/store_action.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class CurrencyValue;
class IUnitHangar;

/// Where the player spends silver and gold. It takes `StoreAction` and answers with `StoreCallBack`.
class IStore : public virtual ISender, public virtual ISubscriber {
public:
    static constexpr int kNone = -1;

    /// The unit whose research, purchase, sale or upgrade waits for its answer.
    int CurrentUnitID() const { return m_currentUnitID; }
    void SetCurrentUnitID(int id) { m_currentUnitID = id; }
    /// The consumable of the last `BuyConsumable`, until it is answered.
    int CurrentConsumableID() const { return m_currentConsumableID; }
    void SetCurrentConsumableID(int id) { m_currentConsumableID = id; }
    /// The unit that is selected in the hangar; null until the first selection.
    virtual IUnitHangar* CurrentUnit() const = 0;

    /// Tells the player what is missing, and offers a way to get it.
    virtual void NotEnoughMoney(const CurrencyValue& missing) = 0;
    /// Whether the balance covers the price. When it does not, the player is told what is missing.
    virtual bool Afford(const CurrencyValue& price) = 0;
    /// Asks the server to rename the player, when the balance covers the price.
    virtual void ChangeNick(const CurrencyValue& price, const std::string& nick) = 0;

private:
    int m_currentUnitID = kNone;
    int m_currentConsumableID = kNone;
};

}  // namespace Orv
