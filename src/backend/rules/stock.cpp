/*
 * Works directly on the item list inside the player's record of one unit or weapon, so a change
 * made here is a change to the loaded player. Buying and giving both go through EntryInSlot, which
 * finds the item's entry or makes room for a new one, and then set its count. Prices come from the
 * catalogue line that names the carrier, and money moves through the wallet's Pay and Earn. A rule
 * that is not met throws a refusal instead of returning a result.
 */
#include "backend/rules/stock.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "backend/rules/clan.h"
#include "backend/rules/holdings.h"

namespace Backend {
namespace {

// An entry with this slot id is still owned and counted but sits in no slot. Several entries can
// share it.
constexpr int kNoSlot = -1;
constexpr int kPackIsShareOfCapacity = 1;

/// The options name the slot groups; the catalogue numbers them.
constexpr std::pair<int, std::string_view> kSlotGroups[] = {
    {1, "Ammunition"}, {2, "Consumable"},   {3, "Provision"}, {5, "Perk"},     {6, "Decal"},    {7, "Camouflage"},
    {8, "Equipment"},  {9, "WeaponModule"}, {14, "Support"},  {15, "Tactics"}, {16, "Offense"},
};

// Units and weapons arrive as the same kind of id. Being in this table decides which catalogue
// entry and which owned record the constructor binds.
bool IsWeapon(const Call& call, int id) {
    return call.Content("catalogue/coUnits").Contains(std::to_string(id));
}

SlotType SlotTypeOf(const Call& call, int consumableId) {
    return static_cast<SlotType>(CatalogueConsumable(call, consumableId)["slotType"].AsInt());
}

/// Where an owned record keeps the refill choices of its empty slots, by slot id.
constexpr std::string_view kRefillChoices = "refillChoices";

/// A clan's supply goes only to a member whose clan has researched it and keeps up its upkeep.
bool IsIssuedTo(Call& call, int consumableId) {
    // Anything not kept for clans passes at once, without looking up the player's clan.
    if (!CatalogueConsumable(call, consumableId)["isClansOnly"].AsBool()) return true;
    const std::optional<Clan> clan = Clan::Of(call, call.Me());
    return clan && clan->state["maintenanceEnds"].AsInt64() > call.Now() &&
           std::as_const(clan->state)["consumables"].Find(std::to_string(consumableId)) != nullptr;
}

// Body kits are never sold or traded in: Sell refuses them, SellAll passes over them, and
// EntryInSlot only takes them off the unit.
bool IsBodyKit(SlotType type) {
    return type == SlotType::Camouflage || type == SlotType::Decal;
}

}  // namespace

// m_items refers into m_owned, so m_owned has to stay declared before it in the class, as members
// are initialised in that order.
Stock::Stock(Call& call, int carrierId)
    : m_call(call),
      m_carrierId(carrierId),
      m_carrier(IsWeapon(call, carrierId) ? CatalogueWeapon(call, carrierId) : CatalogueUnit(call, carrierId)),
      m_owned(IsWeapon(call, carrierId) ? OwnedWeapon(call, carrierId) : OwnedUnit(call, carrierId)),
      m_items(m_owned["consumables"]) {}

int Stock::Count(int consumableId) const {
    Json* entry = Entry(consumableId);
    return entry ? (*entry)["count"].AsInt() : 0;
}

// A consumable without a listed capacity can be carried once.
int Stock::Capacity(int consumableId) const {
    return m_carrier["maxConsumablesCapacities"][std::to_string(consumableId)].AsInt(1);
}

bool Stock::Fits(int consumableId) const {
    const Json& carriers = CatalogueConsumable(m_call, consumableId)["units"];
    // An empty list of carriers means that the item fits all of them.
    return carriers.Size() == 0 || ListHolds(carriers, m_carrierId);
}

void Stock::Buy(int consumableId, int slotId, int packs) {
    const int room = Capacity(consumableId) - Count(consumableId);
    Require(Fits(consumableId) && room > 0 && IsIssuedTo(m_call, consumableId), Error::CantInstallConsumable);
    Require(LevelOf(m_call.Me()) >= CatalogueConsumable(m_call, consumableId)["minPlayerLevel"].AsInt(),
            Error::CantInstallConsumable);
    const int packSize = PackSize(consumableId);
    // Rounds the room up to whole packs, so a last pack that fits only in part is still sold, at
    // its full price. With a capacity of 50, 35 carried and packs of 10, the room is 15: an order
    // of 5 packs becomes 2, and the count ends at 35 + min(15, 20) = 50.
    packs = std::min(packs, (room + packSize - 1) / packSize);
    const int count = Count(consumableId) + std::min(room, packs * packSize);
    // Comes before the payment, so what a traded-in occupant of the slot refunds can go towards
    // the price.
    EntryInSlot(consumableId, slotId)["count"] = count;
    Pay(m_call.Me(), PackPrice(consumableId) * packs);
}

void Stock::Sell(int consumableId, int packs) {
    // An entry that a battle used up still stands in its slot, and selling it only clears the slot.
    Require(Entry(consumableId) != nullptr && !IsBodyKit(SlotTypeOf(m_call, consumableId)), Error::ConsumableNotFound);
    // Multiplied in 64 bits, as a large number of packs from the request could overflow an int
    // before it is cut to what is carried.
    const auto wanted = static_cast<std::int64_t>(packs) * PackSize(consumableId);
    const int count = static_cast<int>(std::min<std::int64_t>(Count(consumableId), wanted));
    Refund(consumableId, count);
    Spend(consumableId, count);
    std::erase_if(m_items.Items(), [&](const Json& item) { return item["id"] == consumableId && item["count"] == 0; });
}

void Stock::SellAll() {
    // The predicate pays the refund while it decides, which relies on its being run once for each
    // item.
    std::erase_if(m_items.Items(), [&](const Json& item) {
        if (IsBodyKit(SlotTypeOf(m_call, item["id"].AsInt()))) return false;
        Refund(item["id"].AsInt(), item["count"].AsInt());
        return true;
    });
}

void Stock::Give(int consumableId, int count) {
    Require(Fits(consumableId), Error::CantInstallConsumable);
    const auto& slots = SlotsFor(consumableId).Items();
    // The first slot of the item's type that no entry names. It matters only for an item that is
    // not carried yet, since EntryInSlot returns an existing entry where it is.
    const auto free = std::ranges::find_if(slots, [&](const Json& slot) { return !FindBy(m_items, "slotId", slot); });
    Require(Entry(consumableId) || free != slots.end(), Error::CantInstallConsumable);
    const int total = std::min(Capacity(consumableId), Count(consumableId) + count);
    EntryInSlot(consumableId, free != slots.end() ? free->AsInt() : kNoSlot)["count"] = total;
}

// An entry that falls to 0 stays, and so keeps its slot and its refill setting. A negative count
// takes nothing.
void Stock::Spend(int consumableId, int count) {
    if (Json* entry = Entry(consumableId)) (*entry)["count"] = std::max(0, Count(consumableId) - std::max(0, count));
}

void Stock::Install(int consumableId, int slotId) {
    Json* entry = Entry(consumableId);
    Require(entry != nullptr, Error::ConsumableNotFound);
    Require(ListHolds(SlotsFor(consumableId), slotId), Error::CantInstallConsumable);
    // The occupant gets the old slot before the entry's own is overwritten, or that slot id would
    // be lost. A body kit that was off the unit has kNoSlot, so the one that it replaces goes off
    // the unit in turn.
    if (Json* occupant = FindBy(m_items, "slotId", slotId)) (*occupant)["slotId"] = (*entry)["slotId"];
    (*entry)["slotId"] = slotId;
}

void Stock::SetAutoRefill(int slotId, bool isOn) {
    if (Json* entry = FindBy(m_items, "slotId", slotId)) {
        (*entry)["autoRefill"] = isOn;
    } else {
        // There is no entry to hold the setting, so it is kept by slot id, where EntryInSlot reads
        // it when it fills the slot.
        m_owned[kRefillChoices][std::to_string(slotId)] = isOn;
    }
}

Json* Stock::Entry(int consumableId) const {
    return FindBy(m_items, "id", consumableId);
}

Json& Stock::EntryInSlot(int consumableId, int slotId) {
    // An item has one entry per carrier. If it is carried already, the wanted slot is ignored and
    // the entry stays where it is.
    if (Json* entry = Entry(consumableId)) return *entry;
    Require(ListHolds(SlotsFor(consumableId), slotId), Error::CantInstallConsumable);

    // Attachments share a slot in stock, a replaced body kit is kept off the unit, and anything else is traded in.
    const SlotType type = SlotTypeOf(m_call, consumableId);
    if (Json* occupant = FindBy(m_items, "slotId", slotId); occupant && IsBodyKit(type)) {
        (*occupant)["slotId"] = kNoSlot;
    } else if (occupant && type != SlotType::WeaponModule) {
        // The refund reads the occupant, so it has to come before the erase, which ends that
        // entry.
        Refund((*occupant)["id"].AsInt(), (*occupant)["count"].AsInt());
        std::erase_if(m_items.Items(), [&](const Json& item) { return item["slotId"] == slotId; });
    }

    // The catalogue gives the lifetime in hours: 0.5 becomes 1800 seconds. Without one,
    // "deathTime" is 0.
    const auto lifetime = static_cast<std::int64_t>(CatalogueConsumable(m_call, consumableId)["lifetime"].AsDouble() * 3600);
    // Ammunition refills after a battle unless the player said otherwise, as its line in the hangar shows.
    const Json* choices = m_owned.Find(kRefillChoices);
    const Json* choice = choices ? choices->Find(std::to_string(slotId)) : nullptr;
    const bool isRefilled = type == SlotType::Ammunition && (choice == nullptr || choice->AsBool());
    // The entry starts at 0, and the caller sets the real count through the returned reference.
    return m_items.Push(Json::Object({{"slotId", slotId},
                                      {"slotType", static_cast<int>(type)},
                                      {"id", consumableId},
                                      {"count", 0},
                                      {"autoRefill", isRefilled},
                                      {"deathTime", lifetime > 0 ? m_call.Now() + lifetime : 0}}));
}

// The size is either a number of items or a share of this carrier's capacity, rounded up: a share
// of 0.25 with a capacity of 30 gives 7.5, so 8. It is at least 1, because Buy and Refund divide
// by it.
int Stock::PackSize(int consumableId) const {
    const Json& pack = CatalogueConsumable(m_call, consumableId)["amount"];
    const double size = pack["value"].AsDouble(1) * (pack["type"] == kPackIsShareOfCapacity ? Capacity(consumableId) : 1);
    return std::max(1, static_cast<int>(std::ceil(size)));
}

Money Stock::PackPrice(int consumableId) const {
    const auto offers = SlotTypeOf(m_call, consumableId) == SlotType::Decal ? "DecalOffers" : "PatternOffers";
    const float discount = RunningOffer(m_call, offers, consumableId)["discount"].AsFloat();
    return Money::From(PriceLine(consumableId)["price"]).LessPercent(discount);
}

const Json& Stock::PriceLine(int consumableId) const {
    // Read from the back, so when several lines name this carrier, the last one sets the price.
    for (const Json& line : CatalogueConsumable(m_call, consumableId)["prices"].Items() | std::views::reverse) {
        if (ListHolds(line["units"], m_carrierId)) return line;
    }
    throw Refusal{Error::CantInstallConsumable};
}

const Json& Stock::SlotsFor(int consumableId) const {
    return SlotsOfType(m_call, static_cast<int>(SlotTypeOf(m_call, consumableId)));
}

// The catalogue's number is turned into the group name under which the options list the slots. A
// number that is not in the table is refused.
const Json& SlotsOfType(const Call& call, int slotType) {
    for (const auto& [type, group] : kSlotGroups) {
        if (type == slotType) return Option(call, "SlotIdAllocationOption")[group];
    }
    throw Refusal{Error::CantInstallConsumable};
}

void Stock::Refund(int consumableId, int count) {
    Money refund = Money::From(PriceLine(consumableId)["sellPrice"]) * count;
    // The price is for a pack, so it is multiplied by the count first and divided last, which pays
    // for broken packs too. At 100 for a pack of 30, 45 items bring 4500 / 30 = 150, and 10 items
    // bring 33, the fraction being dropped.
    refund.amount /= PackSize(consumableId);
    Earn(m_call.Me(), refund);
}

}  // namespace Backend
