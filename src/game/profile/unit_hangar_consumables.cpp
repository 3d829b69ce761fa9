/*
 * Keeps what is fitted to a hangar unit and what the player owns for it in step with the store's
 * answers. Store lines enter through ConsumableStoreCallback, which records trades or fills slots;
 * a filled slot ends in an install, a removal or a change of amount. Fitted items live in
 * m_installedConsumables, while body kits are also recorded in m_boughtIds and
 * m_boughtConsumables, which have to change together. A body kit with a death time goes into
 * m_expiries as well, and a routine takes it away when its time is up.
 */
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/consumable_death_message.h"
#include "game/contracts/messages/entity_bought_message.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/unit_hangar.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {
namespace {

constexpr int kNoSlot = -1;
constexpr float kLifeTimeInterval = 1;  ///< Seconds.

/// Lists of entities travel with their owners, so that a receiver can keep them.
using EntityList = std::vector<std::shared_ptr<IUIEntity>>;

// Decides whether fitting an item calls for RefreshParameters. An item outside these three kinds
// is fitted without it, even when the caller asks for a recalculation.
bool ChangesAttributes(const IConsumable& item) {
    return IsBodyKit(item) || item.EntityType() == EntityType::Provision || item.EntityType() == EntityType::Equipment;
}

}  // namespace

std::vector<IUIEntity*> UnitHangar::CoUnits() const {
    // Kept in a local so that both iterators below come from the same vector.
    const std::vector<ICoUnit*> coUnits = m_installedCoUnits.GetList();
    return {coUnits.begin(), coUnits.end()};
}

// Being fitted wins over being owned. Ownership is looked up in m_boughtIds, the same list that
// serves consumables.
Status UnitHangar::GetCoUnitStatus(int id) const {
    if (m_installedCoUnits.Has(id)) return Status::Installed;
    return HasConsumable(id) ? Status::Bought : Status::Unlocked;
}

ICoUnit* UnitHangar::GetCoUnit(int slotID) const {
    const std::vector<ICoUnit*> coUnits = m_installedCoUnits.GetList();
    const auto found = std::ranges::find(coUnits, slotID, &IUIEntity::SlotID);
    return found != coUnits.end() ? *found : nullptr;
}

void UnitHangar::OnInstallCoUnit(ICoUnit* coUnit, bool recalculate) {
    if (!coUnit) return m_logger->Error("OnInstallCoUnit error: coUnit is NULL");
    m_installedCoUnits.Add(*coUnit);
    if (recalculate) RefreshParameters();
}

std::vector<IUIEntity*> UnitHangar::Consumables() const {
    std::vector<IUIEntity*> entities;
    for (const auto& item : m_installedConsumables.GetHangarList()) entities.push_back(item.get());
    return entities;
}

bool UnitHangar::HasAmmo() const {
    return std::ranges::any_of(m_installedConsumables.GetList(), [](const auto& item) {
        return item->EntityType() == EntityType::Ammunition && item->Amount().Whole() > 0;
    });
}

// For callers that expect the item to be there: a miss is logged and gives null. Code here that
// treats absence as normal asks m_installedConsumables directly.
std::shared_ptr<IConsumable> UnitHangar::GetInstalledConsumable(int id) const {
    auto item = m_installedConsumables.GetByID(id);
    if (!item) m_logger->Warning("Try get installed consumable {}: == NULL, vehicle: {}", id, m_id);
    return item;
}

// A body kit can be owned without being fitted, so a fitted one reports Installed, while other
// fitted items report Bought. UserConsumable::GetAppliedDeltas relies on this difference.
Status UnitHangar::GetConsumableStatus(int id) const {
    if (const auto item = m_installedConsumables.GetByID(id)) return IsBodyKit(*item) ? Status::Installed : Status::Bought;
    return HasConsumable(id) ? Status::Bought : Status::Unlocked;
}

// Sets the amount to count instead of adding to it. A negative slot skips the fitting, but a body
// kit is still recorded as owned.
void UnitHangar::OnInstallConsumable(int slotID, int consId, int count, int deathTime, bool recalculate) {
    IConsumableEntity* entity = m_mainData->GetConsumableByID(consId);
    if (!entity) return m_logger->Error("OnInstallConsumable error: entity is NULL, id: {}, slot: {}", consId, slotID);
    const std::shared_ptr<IConsumable> item = entity->GetWorkConsumable();
    item->ChangeAmount(count, true);
    item->ChangeStatus(Status::Bought);
    item->SetDeathTime(deathTime);
    if (slotID >= 0) {
        m_logger->Log("AddBySlot {} {} {}", m_id, slotID, consId);
        m_installedConsumables.AddBySlot(slotID, item);
    }
    if (recalculate && ChangesAttributes(*item)) RefreshParameters();
    AddBoughtConsumable(item, deathTime);
}

// Without fromStorage a body kit stays owned and can be fitted again, and no death message goes
// out.
void UnitHangar::RemoveConsumable(IConsumable& consumable, bool fromStorage) {
    // Copied first, because emptying the slot may release the argument; the steps after that work
    // from the id.
    const int id = consumable.ID();
    const auto installed = m_installedConsumables.GetByID(id);
    const int slotID = consumable.SlotID() == kNoSlot && installed ? installed->SlotID() : consumable.SlotID();
    // A body kit that was taken off remembers its old slot, which another may have now.
    const auto occupant = m_installedConsumables.GetBySlot(slotID);
    // If kit 7 still remembers slot 2 while item 9 sits there, the ids differ and slot 2 is left
    // as it is.
    if (slotID != kNoSlot && (!occupant || occupant->ID() == id)) m_installedConsumables.RemoveBySlot(slotID);
    if (fromStorage) RemoveBoughtConsumable(id);
    RefreshParameters();
    if (!fromStorage) return;
    IConsumableEntity* entity = m_mainData->GetConsumableByID(id);
    // An id without an entity still sends the message, with a null entry in its list.
    m_store->Event(Message::ConsumableDeath,
                   Pack(ConsumableDeathMessage{.consumableId = id, .entities = EntityList{entity ? Share(*entity) : nullptr}}));
}

bool UnitHangar::HasConsumable(int id) const {
    return std::ranges::count(m_boughtIds, id) > 0;
}

// A miss is logged as an error, so ask HasConsumable first when the kit may be absent, as
// ConsumableStoreCallback does.
std::shared_ptr<IConsumable> UnitHangar::GetBoughtConsumable(int id) const {
    const auto kit = std::ranges::find(m_boughtConsumables, id, &IUIItem::ID);
    if (kit != m_boughtConsumables.end()) return *kit;
    m_logger->Error("Try get bought consumable {}: == NULL, vehicle: {}", id, m_id);
    return nullptr;
}

// Ignores items that are not body kits, so callers need not check. A repeated call adds no
// duplicate, yet still renews the death time when one is given.
void UnitHangar::AddBoughtConsumable(std::shared_ptr<IConsumable> consumable, double deathTime) {
    if (!IsBodyKit(*consumable)) return;
    const int id = consumable->ID();
    // LifeTime reads the death time back through this unit, so the kit must know the unit before
    // WatchLifeTimes asks.
    consumable->SetUnit(this);
    if (!HasConsumable(id)) {
        m_boughtIds.push_back(id);
        m_boughtConsumables.push_back(consumable);
    }
    if (deathTime <= 0) return;
    m_expiries.TryAdd(id, {consumable});
    m_expiries.At(id).deathTime = ToInt(deathTime);
    // One routine serves all kits with a death time. Its loop has no end, so a second one is not
    // started.
    if (!m_lifeTimeRoutine) m_lifeTimeRoutine = StartRoutine(*this, WatchLifeTimes());
}

// Both lists are cleared together, or HasConsumable and GetBoughtConsumable would disagree about
// the kit.
void UnitHangar::RemoveBoughtConsumable(int id) {
    std::erase(m_boughtIds, id);
    std::erase_if(m_boughtConsumables, [&](const auto& kit) { return kit->ID() == id; });
}

int UnitHangar::ConsumableDeathTime(int id) const {
    return m_expiries.ValueOr(id, {}).deathTime;
}

// Takes away at most one expired kit per pass, so two that run out together go one interval apart.
Routine UnitHangar::WatchLifeTimes() {
    for (;;) {
        const auto expired = std::ranges::find_if(m_expiries, [](const auto& entry) { return entry.second.kit->LifeTime() < 1; });
        if (expired != m_expiries.end()) {
            // Erasing the entry drops its reference to the kit, so this copy keeps the kit alive
            // until RemoveConsumable is done.
            const std::shared_ptr<IConsumable> kit = expired->second.kit;
            m_expiries.Erase(kit->ID());
            RemoveConsumable(*kit, true);
        }
        co_await Seconds(kLifeTimeInterval);
    }
}

// A trade leaves the slots alone, while Install fills the slots named in the lines. One
// EntityBought message closes the whole batch, even when no line gave an entity.
void UnitHangar::ConsumableStoreCallback(StoreActionType action, const std::vector<UniversalParams>& lines) {
    m_logger->Log("Callback {}", action);
    const bool isTrade = action == StoreActionType::SuccessBuy || action == StoreActionType::SuccessSell;
    if (!isTrade && action != StoreActionType::Install) return;

    EntityList answer;
    for (const UniversalParams& params : lines) {
        const ConsumableLine line = ConsumableLine::FromParameters(params);
        const int id = line.consumableId;
        const int slotID = line.slotId;
        IConsumableEntity* entity = m_mainData->GetConsumableByID(id);
        // Skipping ids without an entity lets the calls below rely on one. Weapon modules are
        // passed over in trades but not on Install.
        if (!entity || (isTrade && entity->EntityType() == EntityType::WeaponModule)) continue;
        if (isTrade) {
            answer.push_back(OnConsumableTraded(id, slotID, action == StoreActionType::SuccessBuy));
            continue;
        }
        // Chosen before OnSlotFilled, which may change what is owned: a kit fitted for the first
        // time is answered with its entity, one already owned with the player's own item.
        answer.push_back(HasConsumable(id) ? GetBoughtConsumable(id) : Share<IConsumable>(*entity));
        OnSlotFilled(*entity, slotID, line.count);
        m_logger->Log("ConsumableStoreCallback {} {}", id, slotID);
    }
    Event(Message::EntityBought, Pack(EntityBoughtMessage{.entities = answer, .isUnitConsumables = true}));
}

// The id must resolve to an entity, which the caller has checked. An item that is not fitted leads
// to a refresh, bought or sold; the sale of a fitted one changes nothing here.
std::shared_ptr<IConsumable> UnitHangar::OnConsumableTraded(int id, int slotID, bool isBought) {
    std::shared_ptr<IConsumable> item = m_mainData->GetConsumableByID(id)->GetWorkConsumable();
    if (!m_installedConsumables.GetByID(id)) {
        m_logger->Log("OnRemoveConsumable {} {}", id, slotID);
        RefreshParameters();
    } else if (isBought) {
        m_logger->Log("AddBoughtConsumable {} {}", id, slotID);
        AddBoughtConsumable(item, item->DeathTime());
    }
    return item;
}

// Reads count as the full amount when the slot gets a new item, and as a change when the same item
// is there. With 3 in the slot, a count of 2 makes 5, while -3 gives 0 and takes the item off.
void UnitHangar::OnSlotFilled(const IConsumable& item, int slotID, int count) {
    m_logger->Error("!!!!   ConsumableStoreCallback: {}, slotID: {}, count: {}, action: {}", item.Name(), slotID, count,
                    StoreActionType::Install);
    const auto current = m_installedConsumables.GetBySlot(slotID);
    if (!current || current->ID() != item.ID()) {
        // The old item leaves first, since RemoveConsumable does not touch a slot that holds
        // another id. A replaced body kit stays owned; other items leave storage too.
        if (current) RemoveConsumable(*current, !IsBodyKit(*current));
        OnInstallConsumable(slotID, item.ID(), count, 0, true);
    } else if (count + current->Amount().Whole() < 1) {
        RemoveConsumable(*current, false);
    } else {
        current->ChangeAmount(count);
    }
}

// True means that the item was not fitted when the call began. With 2 fitted, a count of -2 takes
// the item off; a count of -1 changes nothing here.
bool UnitHangar::BuySellConsumableStoreCallback(const IConsumable& consumable, int count) {
    const auto installed = m_installedConsumables.GetByID(consumable.ID());
    if (installed && count + installed->Amount().Whole() < 1) RemoveConsumable(*installed, false);
    return !installed;
}

// Consumables are switched all at once, ammunition one slot at a time. The type must have an entry
// in m_autoBuy.
void UnitHangar::SetAutoBuyResponse(Orv::EntityType type, bool value, int slotID) {
    if (type == EntityType::Consumable) {
        for (auto& [slot, isOn] : m_autoBuy.At(type)) isOn = value;
    } else if (type == EntityType::Ammunition && slotID != kNoSlot) {
        m_autoBuy.At(type).Set(slotID, value);
    }
}

void UnitHangar::SetAutoBuy(Orv::EntityType type, bool value, int slotID, int coUnitId) {
    if (!m_autoBuy.Contains(type)) return;
    const bool isAmmunition = type == EntityType::Ammunition;
    TextFields body{{"unitId", std::to_string(isAmmunition ? coUnitId : m_id)}};
    if (isAmmunition) body.Set("parentUnitId", "");
    body.Set(
        "json",
        Json::Array({Json::Object({{"slotType", static_cast<int>(type)}, {"autoRefill", value}, {"slotId", slotID}})}).Dump());

    // With no slot passed, consumables switch at once, while ammunition keeps its stored value
    // until this method is called with its slot.
    SetAutoBuyResponse(type, value, kNoSlot);
    const auto request = [&] { return Pack(DataRequestMessage{.key = DataKey::AutoRefill, .texts = body}); };
    Event(Message::DataRequest, request());
    m_dataHandler->Reaction(Message::DataRequest, request());
}

}  // namespace Orv
