#pragma once

#include <vector>

#include "game/contracts/profile/money.h"

namespace Orv {
class IAdvertisingController;
class IAwards;
}  // namespace Orv

namespace Http {

/// Hands the server's answer to the end report to the services that show it.
class BattleResult {
public:
    /// Clears what they hold of the battle before.
    BattleResult(Orv::IAwards& awards, Orv::IAdvertisingController& advertising);

    void Load(const Engine::Json& answer, int battleId) const;
    static std::vector<Orv::CurrencyValue> GetAwardsFromList(const Engine::Json::ItemList& list);

private:
    Orv::IAwards* m_awards;
    Orv::IAdvertisingController* m_advertising;
};

}  // namespace Http
