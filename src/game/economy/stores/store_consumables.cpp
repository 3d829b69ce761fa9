/*
 * Turns purchases, sales and installations of slot items into server requests, and reports the
 * answers. A single press comes in through OnSlotAction and a list through OnListAction; both lead
 * to Trade or Install, which pick the request by the kind of item. In Trade the count of a line
 * carries the intent: above zero buys, below zero sells, zero installs. FieldsOf puts the lines
 * into the request, and OnAnswer reads them back from the response to learn what was traded.
 */
#include "game/economy/stores/store_consumables.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/buy_consumable_message.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/social/tracked_purchases.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

/// The requests for one kind of consumable.
struct Keys {
    // Serves purchases and sales alike; the sign of a line's count tells them apart.
    DataKey trade;
    DataKey install;
};
constexpr Keys kCamouflageKeys{DataKey::BuyCamouflage, DataKey::InstallCamouflage};
constexpr Keys kDecalKeys{DataKey::BuyDecal, DataKey::InstallDecal};
constexpr Keys kCommonKeys{DataKey::BuyConsumable, DataKey::InstallConsumable};
// OnAnswer searches this table to recognise its responses, so a new pair of keys has to be listed
// here as well as in KeysOf, or its answers are ignored.
constexpr Keys kAllKeys[] = {kCamouflageKeys, kDecalKeys, kCommonKeys};

// Kinds other than the two looks, such as Ammunition and WeaponModule, share the common keys.
Keys KeysOf(EntityType kind) {
    return kind == EntityType::Camouflage ? kCamouflageKeys : kind == EntityType::Decal ? kDecalKeys : kCommonKeys;
}

bool IsLook(EntityType kind) {
    return kind == EntityType::Camouflage || kind == EntityType::Decal;
}

/// The slot, or the first of the item's own kind when the slot is of another kind, into which the server puts nothing.
int SlotOfItsKind(IMainData& data, int consumableId, int slot) {
    // An unknown item keeps the slot it came with, and so does one for which GetSlotByType gives a
    // negative result.
    const IConsumableEntity* item = data.GetConsumableByID(consumableId);
    if (!item || item->EntityType() == data.GetSlotTypeBySlotId(slot)) return slot;
    const int own = data.GetSlotByType(item->EntityType(), 0);
    return own >= 0 ? own : slot;
}

/// The lines as the bus carries them.
std::vector<UniversalParams> BagsOf(const std::vector<ConsumableLine>& lines) {
    std::vector<UniversalParams> bags;
    bags.reserve(lines.size());
    for (const ConsumableLine& line : lines) bags.push_back(line.ToParameters());
    return bags;
}

std::vector<ConsumableLine> LinesOf(const std::vector<UniversalParams>& bags) {
    std::vector<ConsumableLine> lines;
    lines.reserve(bags.size());
    for (const UniversalParams& bag : bags) lines.push_back(Unpack<ConsumableLine>(bag));
    return lines;
}

RequestFields FieldsOf(int unitId, const std::vector<ConsumableLine>& lines) {
    // The lines travel twice: as JSON text under json, and as bags under consumables, the key by
    // which OnAnswer finds them again. The groups of fields below are matched by position: ints,
    // texts, objects.
    Json items = Json::Array();
    for (const ConsumableLine& line : lines) items.Push(line.ToJson());
    return {IntFields{{"unitId", unitId}}, TextFields{{"json", items.Dump()}}, ValueMap{{"consumables", BagsOf(lines)}}};
}

}  // namespace

void StoreConsumables::Inject(Container& services) {
    SubStore::Inject(services);
    // The world makes the channel for everybody when it is first asked for, which a container does not.
    m_everybody = &services.Get<World>().Get<StaticContainer>();
}

void StoreConsumables::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::BuyConsumable: return OnSlotAction(Unpack<BuyConsumableMessage>(parameters));
    case Message::StoreAction: {
        const auto request = Unpack<StoreActionMessage>(parameters);
        if (request.itemType != StoreItemType::Consumable || !request.lines) return;
        return OnListAction(request.action, request.id.value_or(0), LinesOf(*request.lines));
    }
    case Message::DataResponse: return OnAnswer(DataResponse::FromParameters(parameters));
    default: return;
    }
}

void StoreConsumables::OnSlotAction(const BuyConsumableMessage& action) {
    const int unitId = action.unitId;
    const int id = action.consumableId;
    const int slot = action.slotId;
    const EntityType kind = action.kind;
    // StorePresets picks this id up when the BuyConsumable answer arrives, to see whether a sold
    // module must leave the loadouts, so it has to be set before the request goes out.
    m_store->SetCurrentConsumableID(id);
    m_logger->Log("BuyConsumable {} for unit {}, type: {}, slot: {}", id, unitId, kind, slot);

    const IUnitHangar* selected = m_mainData->SelectedHangarUnit();
    // With no unit selected the status is None, so a look, or another item with a count of zero,
    // turns into a purchase of one.
    const Status status = selected ? selected->GetConsumableStatus(id) : Status::None;
    int count = action.count;
    // A look ignores the count in the message: an installed one needs nothing, an owned one gets 0
    // and is installed, and one not yet owned gets 1 and is bought.
    if (IsLook(kind)) {
        if (status == Status::Installed) return;
        count = status == Status::Bought ? 0 : 1;
    } else if (count == 0) {
        // For other kinds a count of zero is a toggle: an owned item gets -1 and is sold,
        // otherwise it gets 1 and is bought. A count set by the sender, such as a new weapon's
        // full load, is kept.
        count = status == Status::Bought ? -1 : 1;
    }
    const ConsumablesTrade trade{
        .unitId = unitId, .bought = {count != 0 && count != -1 ? id : 0}, .sold = {count == -1 ? id : 0}};
    Track(ConsumablesTradeReport{.trade = trade});

    const Lines lines{{.consumableId = id, .slotId = slot, .count = count}};
    // After the steps above, zero is left for owned looks alone.
    if (count == 0) return Install(unitId, lines, kind);
    const EntityType slotType = m_mainData->GetSlotTypeBySlotId(slot);
    // A look slot overrides the kind in the message: an item sent as Consumable into a Decal slot
    // goes out under BuyDecal.
    Trade(unitId, lines, IsLook(slotType) ? slotType : kind);
}

void StoreConsumables::OnListAction(StoreActionType action, int unitId, const Lines& lines) {
    OrderedMap<EntityType, Lines> byKind;
    for (const ConsumableLine& line : lines) {
        const EntityType slotType = m_mainData->GetSlotTypeBySlotId(line.slotId);
        const int slot = SlotOfItsKind(*m_mainData, line.consumableId, line.slotId);
        // The type of the slot named in the line decides the group, even if the item has been
        // moved to a slot of its own kind.
        byKind[IsLook(slotType) ? slotType : EntityType::Consumable].push_back(
            {.consumableId = line.consumableId, .slotId = slot, .count = line.count});
    }

    // One call sends one group, searched for in this order: if the list has lines for a Decal slot
    // and for a common one, the Decal lines are sent.
    const EntityType kind = byKind.Contains(EntityType::Camouflage) ? EntityType::Camouflage
                            : byKind.Contains(EntityType::Decal)    ? EntityType::Decal
                                                                    : EntityType::Consumable;
    if (action == StoreActionType::Buy) Trade(unitId, byKind[kind], kind);
    if (action == StoreActionType::Install) Install(unitId, byKind[kind], kind);
}

// Sorts the lines into those to trade and those to install, drops what cannot be paid for or sold,
// and sends up to two requests, the trade first.
void StoreConsumables::Trade(int unitId, const Lines& lines, EntityType kind) {
    if (lines.empty()) return;
    Lines traded;
    Lines installed;
    Currency lastCosts;
    for (const ConsumableLine& line : lines) {
        if (line.count == 0) {
            // Zero was the mark for installing; the request itself carries a count of 1.
            installed.push_back({.consumableId = line.consumableId, .slotId = line.slotId, .count = 1});
        } else if (line.count < 0) {
            const IConsumableEntity* item = m_mainData->GetConsumableByID(line.consumableId);
            // The line for a body kit is dropped, so it cannot be sold. An item that is not in the
            // game data stays in the request.
            if (!item || !IsBodyKit(*item)) traded.push_back(line);
        } else {
            const CurrencyValue cost = CostOf(unitId, line, kind);
            const bool isMoney = cost.IsGold() || cost.IsSilver();
            // These sums are read if nothing is left to trade. A cost is rounded up first, so 12.3
            // silver is added as 13.
            if (isMoney) lastCosts.Add(cost.Type(), cost.Amount().Ceil().ToInt64());
            // A price in neither gold nor silver is not compared with the balance.
            if (!isMoney || m_profile->Balance().HasEnough(cost)) traded.push_back(line);
        }
    }
    // If the gold sum is above zero it is the one reported, otherwise the silver one: with 20 gold
    // and 500 silver both out of reach, the report is about the 20 gold.
    if (traded.empty() && installed.empty())
        return ReportNothingToTrade(lastCosts[lastCosts.Gold() > 0 ? CurrencyType::Gold : CurrencyType::Silver]);

    const bool isCoUnit = m_mainData->GetCoUnitByID(unitId) != nullptr;
    // The id may belong to a weapon or to a unit, so it is wrong only when both lookups fail.
    if (!isCoUnit && !m_mainData->GetUnitHangar(unitId)) return m_logger->Error("Wrong unitId");
    if (!traded.empty()) {
        RequestFields fields = FieldsOf(unitId, traded);
        if (isCoUnit) fields.objects->Set("parentUnitId", "");
        Request(KeysOf(kind).trade, fields);
    }
    if (!installed.empty()) Install(unitId, installed, kind);
}

CurrencyValue StoreConsumables::CostOf(int unitId, const ConsumableLine& line, EntityType kind) const {
    const IPurchaseable* item = m_mainData->GetPurchaseableByID(line.consumableId);
    CurrencyValue cost = item ? item->CurrentPrice() : CurrencyValue();
    cost.Multiply(line.count);

    IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
    // Ammunition and weapon modules cost their full price, and so does an item bought for an id
    // that has no hangar unit.
    if (!unit || kind == EntityType::Ammunition || kind == EntityType::WeaponModule) return cost;
    const auto replaced = unit->InstalledConsumables().GetBySlot(line.slotId);
    // The old content is set off against the price only within one currency. An item for 100
    // silver that replaces one selling for 30 silver costs 70; if the old one sells for gold, it
    // costs 100.
    if (replaced && replaced->SellPrice().Type() == cost.Type()) cost.ChangeAmount(-replaced->SellPrice().Amount());
    return cost;
}

void StoreConsumables::ReportNothingToTrade(const CurrencyValue& cost) {
    // The store sends the failure if Afford accepts the cost, the shared channel if it does not.
    // The casts give both branches one type, which the conditional operator needs.
    ISender& sender = Afford(cost) ? static_cast<ISender&>(*m_store) : static_cast<ISender&>(*m_everybody);
    sender.Event(Message::StoreCallBack,
                 Pack(StoreCallBackMessage{.action = StoreActionType::BuyFail, .itemType = StoreItemType::Consumable}));
}

void StoreConsumables::Install(int unitId, const Lines& lines, EntityType kind) const {
    Request(KeysOf(kind).install, FieldsOf(unitId, lines));
}

void StoreConsumables::OnAnswer(const DataResponse& response) {
    const DataKey key = response.key;
    const bool isTrade = std::ranges::count(kAllKeys, key, &Keys::trade) > 0;
    if (!isTrade && std::ranges::count(kAllKeys, key, &Keys::install) == 0) return;
    if (!response.success) return m_logger->Error("The server refused {}", key);

    const Bags bags = response.fields.objects.value_or(ValueMap{})["consumables"].Get<Bags>();
    // Done before the event, so that its listeners find the new statuses. StorePresets reads them
    // too when it handles the same response, so this store has to get the response first;
    // otherwise a module just sold still counts as bought and stays in the loadouts.
    if (isTrade) MarkWeaponModules(LinesOf(bags));
    // A sale is announced as SuccessBuy as well, and its lines keep their negative counts.
    m_store->Event(Message::StoreCallBack,
                   Pack(StoreCallBackMessage{.action = isTrade ? StoreActionType::SuccessBuy : StoreActionType::Install,
                                             .itemType = StoreItemType::Consumable,
                                             .lines = bags}));
}

void StoreConsumables::MarkWeaponModules(const Lines& traded) const {
    for (const ConsumableLine& line : traded) {
        IConsumableEntity* item = m_mainData->GetConsumableByID(line.consumableId);
        if (!item || item->EntityType() != EntityType::WeaponModule) continue;
        // A sold module comes with -1 and goes back to Unlocked; one bought with a count of 1
        // becomes Bought.
        item->SetStatus(line.count < 1 ? Status::Unlocked : Status::Bought);
        m_logger->Log("StoreCons status change: {} to {}", item->ID(), item->Status());
    }
}

}  // namespace Orv
