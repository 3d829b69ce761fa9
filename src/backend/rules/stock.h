#pragma once

#include "backend/rules/catalogue.h"
#include "backend/rules/wallet.h"

namespace Backend {

/// What one owned unit or weapon carries: its record's "consumables". Items are counted singly and priced by the pack.
class Stock {
public:
    /// Refuses the request unless the player owns a unit or weapon of that id.
    Stock(Call& call, int carrierId);

    int Count(int consumableId) const;
    int Capacity(int consumableId) const;
    bool Fits(int consumableId) const;

    /// Charges only for the packs that there is room for.
    void Buy(int consumableId, int slotId, int packs);
    void Sell(int consumableId, int packs);
    void SellAll();
    /// Adds items free of charge, as far as there is room. An item that is not carried yet goes into a free slot.
    void Give(int consumableId, int count);
    /// Takes away what a battle used up, as far as it was there.
    void Spend(int consumableId, int count);
    /// Moves a carried item to another slot; what was there takes its old place.
    void Install(int consumableId, int slotId);
    /// A choice for a slot that carries nothing yet is kept for what is bought into it.
    void SetAutoRefill(int slotId, bool isOn);

private:
    Json* Entry(int consumableId) const;
    Json& EntryInSlot(int consumableId, int slotId);
    int PackSize(int consumableId) const;
    Money PackPrice(int consumableId) const;
    const Json& PriceLine(int consumableId) const;
    const Json& SlotsFor(int consumableId) const;
    void Refund(int consumableId, int count);

    Call& m_call;
    int m_carrierId;
    const Json& m_carrier;  ///< Its catalogue entry.
    Json& m_owned;          ///< The player's record of it.
    Json& m_items;
};

/// The slot ids of one slot type, as the catalogue numbers the types. Refuses the request for a type that has no slots.
const Json& SlotsOfType(const Call& call, int slotType);

}  // namespace Backend
