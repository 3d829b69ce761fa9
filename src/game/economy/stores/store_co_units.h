#pragma once

#include "game/economy/stores/sub_store.h"

namespace Orv {

class ICoUnit;

/// Buys and sells weapons. A new side arm or blade comes with a full load.
class StoreCoUnits final : public SubStore {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void Buy(const ICoUnit& coUnit);
    void OfferSale(ICoUnit& coUnit);
    void Trade(DataKey key, const ICoUnit& coUnit) const;
    void OnBought(ICoUnit& coUnit);

    ICoUnit* m_coUnitForSale = nullptr;  ///< While its box is open.
};

}  // namespace Orv
