/*
 * Translates between slot types, positions within a group and slot ids, using the two tables
 * handed to the setters of `IMainData`. Forward look-ups index a key's slot list, while reverse
 * ones search the lists for the id. Both tables start empty, and until they are set the counts are
 * 0 and the slot look-ups give -1. Weapon slots live in the table keyed by class id, so
 * `kWeaponSlots` bridges between those classes and entity types.
 */
#include "game/contracts/game_data/i_main_data.h"

#include <algorithm>

namespace Orv {
namespace {

constexpr EntityType kPanelOrder[] = {EntityType::Camouflage,       EntityType::Decal,      EntityType::Consumable,
                                      EntityType::Ammunition,       EntityType::Equipment,  EntityType::WeaponMain,
                                      EntityType::WeaponAdditional, EntityType::WeaponMelee};

constexpr std::pair<CoUnitSlotType, EntityType> kWeaponSlots[] = {
    {CoUnitSlotType::Main, EntityType::WeaponMain},
    {CoUnitSlotType::Secondary, EntityType::WeaponAdditional},
    {CoUnitSlotType::Melee, EntityType::WeaponMelee},
};

// Takes a null list as well as an index out of range: for slots {7, 9}, index 1 gives 9 and index
// 2 gives -1.
int SlotAt(const std::vector<int>* slots, int index) {
    return slots && index >= 0 && index < std::ssize(*slots) ? (*slots)[index] : -1;
}

// If an id stands in several lists, the first key in table order wins.
template <class Key>
Key KeyOfSlot(const OrderedMap<Key, std::vector<int>>& table, int slotID, Key fallback) {
    for (const auto& [key, slots] : table) {
        if (std::ranges::count(slots, slotID) > 0) return key;
    }
    return fallback;
}

}  // namespace

EntityType WeaponEntityType(CoUnitSlotType slotType) {
    for (const auto& [slot, type] : kWeaponSlots) {
        if (slot == slotType) return type;
    }
    return EntityType::None;
}

std::span<const EntityType> IMainData::ConsumableTypes() {
    return kPanelOrder;
}

std::vector<int> IMainData::ConsumableSlotsCount() const {
    std::vector<int> counts;
    for (const EntityType type : kPanelOrder) counts.push_back(GetSlotsCount(type));
    return counts;
}

int IMainData::GetSlotsCount(EntityType type) const {
    const auto* slots = m_consumableSlots.Find(type);
    return slots ? static_cast<int>(slots->size()) : 0;
}

int IMainData::GetSlotByType(EntityType type, int index) const {
    return SlotAt(m_consumableSlots.Find(type), index);
}

int IMainData::GetSlotIndexInGroup(int slotID) const {
    // An id in no list turns into the key `None`, so the result is -1 as long as the table holds
    // no list for `None`.
    const auto* slots = m_consumableSlots.Find(KeyOfSlot(m_consumableSlots, slotID, EntityType::None));
    return slots ? static_cast<int>(std::ranges::find(*slots, slotID) - slots->begin()) : -1;
}

EntityType IMainData::GetSlotTypeBySlotId(int slotID) const {
    // The consumable table wins over the weapon one. An id in neither gives class -1, which
    // matches no row of `kWeaponSlots` and so ends as `None`.
    return KeyOfSlot(m_consumableSlots, slotID, WeaponEntityType(static_cast<CoUnitSlotType>(GetCoUnitClassBySlot(slotID))));
}

int IMainData::GetCoUnitSlotByClassID(int coUnitClassId) const {
    return SlotAt(m_coUnitSlots.Find(coUnitClassId), 0);
}

int IMainData::GetCoUnitSlotByEntityType(EntityType type) const {
    for (const auto& [slot, weaponType] : kWeaponSlots) {
        if (weaponType == type) return GetCoUnitSlotByClassID(static_cast<int>(slot));
    }
    return -1;
}

int IMainData::GetCoUnitClassBySlot(int slotID) const {
    return KeyOfSlot(m_coUnitSlots, slotID, -1);
}

}  // namespace Orv
