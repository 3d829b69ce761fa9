/*
 * Fills and empties three indexes over the same borrowed pointers, so one co-unit can be found by
 * id, slot or slot type.
 */
#include "game/contracts/profile/co_units_inventory.h"

namespace Orv {

CoUnitsInventory::CoUnitsInventory(const std::vector<ICoUnit*>& coUnits) {
    for (ICoUnit* coUnit : coUnits) {
        // Only ids are compared: of two co-units with different ids in slot 1, both stay listed
        // and the later one answers for the slot.
        if (Has(coUnit->ID())) {
            Log::Error("Дублирующий ID рсходника: {}, {}", coUnit->ID(), coUnit->Name());
        } else {
            Add(*coUnit);
        }
    }
}

void CoUnitsInventory::Add(ICoUnit& coUnit) {
    m_byId.Set(coUnit.ID(), &coUnit);
    m_bySlot.Set(coUnit.SlotID(), &coUnit);
    m_bySlotType.Set(coUnit.CoUnitSlotType(), &coUnit);
}

void CoUnitsInventory::Remove(const ICoUnit* coUnit) {
    // The RemoveBy methods pass on a failed look-up as null.
    if (!coUnit) return;
    m_byId.Erase(coUnit->ID());
    m_bySlot.Erase(coUnit->SlotID());
    m_bySlotType.Erase(coUnit->CoUnitSlotType());
}

}  // namespace Orv
