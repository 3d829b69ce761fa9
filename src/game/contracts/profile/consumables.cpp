/*
 * Keeps the items in a list and in a map by slot. Removal nulls the list entry instead of erasing
 * it, so that the indices in `m_freePlaces` stay valid until `Add` fills those holes. Searches by
 * id and the copies from `GetList` pass over the holes. List and map are changed by separate
 * steps, so an item can be listed without holding a slot.
 */
#include "game/contracts/profile/consumables.h"

#include <algorithm>

namespace Orv {
namespace {

// The null test is needed because removed items leave empty entries in the list.
auto HasId(int id) {
    return [id](const Consumables::Item& item) { return item && item->ID() == id; };
}

}  // namespace

bool IsBodyKit(const IUIEntity& entity) {
    return entity.EntityType() == EntityType::Camouflage || entity.EntityType() == EntityType::Decal;
}

Consumables::Consumables(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (GetByID(item->ID())) {
            Log::Error("Дублирующий ID рсходника: {}, {}", item->ID(), item->Name());
            continue;
        }
        Add(item);
        // The first item to claim a slot keeps it; a later one is still listed.
        if (item->SlotID() >= 0) m_bySlot.TryAdd(item->SlotID(), item);
    }
}

Consumables::Item Consumables::GetByID(int id) const {
    const auto found = std::ranges::find_if(m_items, HasId(id));
    return found != m_items.end() ? *found : nullptr;
}

int Consumables::GetSlotByConsumable(const IConsumable& item) const {
    for (const auto& [slotID, held] : m_bySlot) {
        // Compares addresses, so another object with the same id does not match.
        if (held.get() == &item) return slotID;
    }
    return -1;
}

std::vector<Consumables::Item> Consumables::GetList() const {
    std::vector<Item> items = m_items;
    std::erase(items, nullptr);
    return items;
}

std::vector<Consumables::Item> Consumables::GetActive() const {
    std::vector<Item> items = GetList();
    std::erase_if(items, [](const Item& item) { return !item->IsActive(); });
    return items;
}

std::vector<Consumables::BattleItem> Consumables::GetBattleList() const {
    std::vector<BattleItem> items;
    // The new pointer shares ownership with `item` but points to its battle interface. An item
    // without that interface makes the cast throw `std::bad_cast`.
    for (const Item& item : GetList()) items.emplace_back(item, &dynamic_cast<IConsumableBattle&>(*item));
    return items;
}

std::vector<Consumables::BattleItem> Consumables::GetListBySlotType(EntityType type) const {
    std::vector<BattleItem> items = GetBattleList();
    std::erase_if(items, [&](const BattleItem& item) { return item->EntityType() != type; });
    return items;
}

Consumables::BattleItem Consumables::GetBySlotType(EntityType type) const {
    const std::vector<BattleItem> items = GetListBySlotType(type);
    return items.empty() ? nullptr : items.front();
}

// An item of the same id is replaced in place; otherwise the hole made last is filled, and only
// then does the list grow. After removals at 0 and then 1, the next new item goes to 1.
void Consumables::Add(Item item) {
    if (const auto same = std::ranges::find_if(m_items, HasId(item->ID())); same != m_items.end()) {
        *same = std::move(item);
    } else if (m_freePlaces.empty()) {
        m_items.push_back(std::move(item));
    } else {
        m_items[m_freePlaces.back()] = std::move(item);
        m_freePlaces.pop_back();
    }
}

void Consumables::AddBySlot(int slotID, Item item) {
    if (slotID >= 0) {
        item->SetSlotID(slotID);
        m_bySlot.Set(slotID, item);
    }
    Add(std::move(item));
}

void Consumables::Remove(int id) {
    const auto found = std::ranges::find_if(m_items, HasId(id));
    if (found == m_items.end()) return;
    *found = nullptr;
    m_freePlaces.push_back(static_cast<std::size_t>(found - m_items.begin()));
}

void Consumables::RemoveBySlot(int slotID) {
    const Item item = GetBySlot(slotID);
    if (!item) {
        Log::Warning("В слоте {} нет расходника!", slotID);
        return;
    }
    m_bySlot.Erase(slotID);
    Remove(item->ID());
}

void Consumables::RemoveAll(bool ignoreBodyKits) {
    // `GetList` returns a copy, so the removals do not disturb this loop.
    for (const Item& item : GetList()) {
        if (!ignoreBodyKits || !IsBodyKit(*item)) RemoveBySlot(item->SlotID());
    }
}

void Consumables::Init(Handle<IUnitBehaviour> owner) {
    for (const BattleItem& item : GetBattleList()) {
        // The id is already listed, so this keeps the item's place and only files it under its
        // slot again. Where two items name one slot, the later one gets it.
        AddBySlot(item->SlotID(), item);
        item->SetOwner(owner);
    }
}

void Consumables::ApplyParams(const Consumables& other) {
    for (const Item& item : GetList()) {
        // Items that `other` lacks keep their own amount.
        if (const Item source = other.GetByID(item->ID())) item->ReplaceAmount(source->ShareAmount());
    }
}

}  // namespace Orv
