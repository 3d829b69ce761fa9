#pragma once

#include "game/contracts/game_data/i_consumable.h"

namespace Orv {

/// The consumables on a unit or weapon, by id and by slot. A copy holds the same items. A look-up that finds nothing gives null.
class Consumables {
public:
    using Item = std::shared_ptr<IConsumable>;
    using BattleItem = std::shared_ptr<IConsumableBattle>;

    Consumables() = default;
    /// Each item goes into its own slot if that is free. A second item of one id is reported and left out.
    explicit Consumables(const std::vector<Item>& items);
    explicit Consumables(const std::vector<BattleItem>& items) : Consumables(std::vector<Item>(items.begin(), items.end())) {}
    Consumables Clone() const { return Consumables(GetList()); }

    Item GetByID(int id) const;
    Item GetBySlot(int slotID) const { return m_bySlot.ValueOr(slotID, nullptr); }
    bool SlotIsEmpty(int slotID) const { return !m_bySlot.Contains(slotID); }
    /// -1 when this very item is in no slot.
    int GetSlotByConsumable(const IConsumable& item) const;

    /// In the order of adding, where an item takes the place of the one removed last.
    std::vector<Item> GetList() const;
    std::vector<Item> GetHangarList() const { return GetList(); }
    std::vector<Item> GetActive() const;
    std::vector<BattleItem> GetBattleList() const;
    std::vector<BattleItem> GetListBySlotType(EntityType type) const;
    BattleItem GetBySlotType(EntityType type) const;

    /// Replaces the item of the same id, and takes no slot.
    void Add(Item item);
    /// A negative slot is none. The slot's earlier item stays, without a slot.
    void AddBySlot(int slotID, Item item);
    /// Leaves the item's slot as it is.
    void Remove(int id);
    void RemoveBySlot(int slotID);
    /// Removes the items that are in a slot.
    void RemoveAll(bool ignoreBodyKits);
    void Clear() { *this = {}; }

    /// Gives all items to a unit in battle.
    void Init(Handle<IUnitBehaviour> owner);
    /// Each item counts together with `other`'s item of the same id from now on.
    void ApplyParams(const Consumables& other);

private:
    std::vector<Item> m_items;  ///< Null where one was removed.
    std::vector<std::size_t> m_freePlaces;
    OrderedMap<int, Item> m_bySlot;
};

/// Whether it is a camouflage or a decal.
bool IsBodyKit(const IUIEntity& entity);

}  // namespace Orv
