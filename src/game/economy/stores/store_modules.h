#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/economy/stores/sub_store.h"

namespace Orv {

class VehicleModule;

/// Starts the timed upgrades of a unit's modules, and finishes them at once for a price.
class StoreModules final : public SubStore {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    /// False when the player has been shown a box instead.
    bool Order(StoreActionType action, IUnitHangar& unit, ModuleType type);
    void OfferBoost(IUnitHangar& unit);
    void OnAnswer(const DataResponse& response);

    OrderedMap<int, bool> m_modulesAllreadyBoosted;  ///< By unit: its last upgrade ran without a boost.
    int m_tryingToBoost = IStore::kNone;             ///< The unit whose boost was offered last.
};

}  // namespace Orv
