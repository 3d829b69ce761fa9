#pragma once

#include "game/contracts/game_data/i_co_unit.h"

namespace Orv {

/// The weapons that a unit carries, by id, slot and slot type. The catalogue owns them. A look-up that finds nothing gives null.
class CoUnitsInventory {
public:
    CoUnitsInventory() = default;
    /// A second weapon of one id is reported and left out.
    explicit CoUnitsInventory(const std::vector<ICoUnit*>& coUnits);
    CoUnitsInventory Clone() const { return CoUnitsInventory(GetList()); }

    int Count() const { return static_cast<int>(m_byId.size()); }
    std::vector<ICoUnit*> GetList() const { return m_byId.Values(); }
    ICoUnit* GetByID(int id) const { return m_byId.ValueOr(id, nullptr); }
    ICoUnit* GetBySlotID(int slotID) const { return m_bySlot.ValueOr(slotID, nullptr); }
    ICoUnit* GetBySlotType(CoUnitSlotType type) const { return m_bySlotType.ValueOr(type, nullptr); }
    bool Has(int id) const { return m_byId.Contains(id); }
    bool HasOfSlotType(CoUnitSlotType type) const { return m_bySlotType.Contains(type); }
    bool SlotIsEmpty(int slotID) const { return !m_bySlot.Contains(slotID); }

    /// Takes over its slot and its slot type.
    void Add(ICoUnit& coUnit);
    /// Frees its slot and its slot type, whoever holds them. Null is ignored.
    void Remove(const ICoUnit* coUnit);
    void RemoveByID(int id) { Remove(GetByID(id)); }
    void RemoveBySlotID(int slotID) { Remove(GetBySlotID(slotID)); }
    void RemoveBySlotType(CoUnitSlotType type) { Remove(GetBySlotType(type)); }
    void Clear() { *this = {}; }

private:
    OrderedMap<int, ICoUnit*> m_byId;
    OrderedMap<int, ICoUnit*> m_bySlot;
    OrderedMap<CoUnitSlotType, ICoUnit*> m_bySlotType;
};

}  // namespace Orv
