/*
 * Splits the server's summary into smaller messages and merges server data into the units and
 * consumables of the catalogue. `Inject` collects the services, `OnFirstFrame` subscribes, and
 * from then on `Reaction` sends the slots, the daily bonuses and the rewards on, each as a message
 * of its own. `ApplyUnit` and `ApplyConsumable` are called from outside: they combine the
 * catalogue's record with the player's progress and the current offers, and write the result into
 * the entity they are given.
 */
#include "game/game_data/catalogue/data_container.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/i_console.h"
#include "game/foundation/json/extract.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/bonuses_data_message.h"
#include "game/game_data/catalogue/catalogue_records.h"
#include "game/game_data/catalogue/rewards_data_message.h"
#include "game/game_data/catalogue/slots_message.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/start_up/summary_data_message.h"
#include "game/profile/unit_hangar.h"

namespace Orv {
namespace {

/// A unit that no server knows, and that nobody need be told of.
constexpr int kPlaceholderUnit = 999;
constexpr float kSecondsPerMinute = 60;

/// The last offer on that id; null when there is none.
const Json* FindOffer(const Json& offers, int id) {
    // The result points into `offers`, which must outlive it. The loop doesn't stop at a match, so
    // a later offer replaces an earlier one.
    const Json* found = nullptr;
    for (const Json& offer : offers.Items()) {
        if (ExtractOrDefault(offer, "id", 0) == id) found = &offer;
    }
    return found;
}

// Without an offer the unit's sale values stay as they are. Discounts arrive in percent and are
// stored as fractions: 25 becomes 0.25.
void ApplySale(UnitHangar& unit) {
    const Json* offer = FindOffer(IGameData::Options().vehicleOffersList, unit.ID());
    if (!offer) return;
    unit.SetSalePercent(ExtractOrDefault(*offer, "discount", 0.0f) / 100);
    unit.SetSalePercentDiscountExp(ExtractOrDefault(*offer, "discountExp", 0.0f) / 100);
    unit.SetSaleEndTime(ExtractOrDefault<std::int64_t>(*offer, "endTime"));
}

std::vector<ModuleLevel> LevelsOf(const Unit& record, ModuleType type) {
    const UnitModulesInfo& table = *record.modulesInfo;
    const UnitModuleInfo& module = table.modules.At(type);
    std::vector<ModuleLevel> levels;
    // `step` runs beside the upgrades and is the index for price, speed-up price and invention
    // time, so the module tables must be in the same order as the upgrades. The time is given in
    // minutes and kept in seconds: 5 becomes 300.
    for (int step = 0; const UnitUpgrade& upgrade : record.GetUpgrades(type)) {
        levels.push_back({module.GetPrice(step),
                          table.GetSpeedupPrice(step),
                          Clamper(table.GetInventionTime(step) * kSecondsPerMinute),
                          {{GetSettingName(module.primary), Clamper(upgrade.primary)}}});
        ++step;
    }
    return levels;
}

}  // namespace

void DataContainer::Inject(Container& services) {
    services.Fill(m_unitsDb, m_mainData, m_gameData, m_profile);
    // The console is asked for with `TryGet` because a build may lack it, hence the null check
    // before subscribing.
    m_console = services.TryGet<IConsole>();
    m_logger = &services.Get<ILogger>("gameData");
}

void DataContainer::OnFirstFrame() {
    m_gameData->AddSubscriber(*this);
    if (m_console) m_console->AddSubscriber(*this);
}

void DataContainer::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::ServerDataReceived) return;
    // The parts go out under the same `ServerDataReceived` message, so this check on the type is
    // what tells the whole summary from its parts.
    if (Unpack<ServerDataReceivedMessage>(parameters).type != ServerDataType::SummaryData) return;
    const SummaryDataMessage summary = SummaryDataMessage::FromParameters(parameters);
    SendSlots(summary.tanksSlots);
    SendDailyBonuses(summary.dailyBonus);
    Event(Message::ServerDataReceived, Pack(RewardsDataMessage{.socialReward = summary.socialReward}));
}

void DataContainer::SendSlots(const Json& section) {
    if (!section["slots"].IsArray()) m_logger->Error("'TanksSlots' has no 'slots'");
    std::vector<CurrencyValue> prices;
    for (const Json& slot : section["slots"].Items())
        prices.emplace_back(CurrencyType::Gold, ExtractOrDefault(slot["price"], "value", 0));
    Event(Message::ServerDataReceived,
          SlotsMessage{.startSlots = ExtractOrDefault(section, "startAmount", 0), .prices = std::move(prices)}.ToParameters());
}

void DataContainer::SendDailyBonuses(const Json& days) {
    DailyBonusList bonuses;
    CurrencyType currency = CurrencyType::Exp;
    for (int picture = 0; const Json& day : days.Items()) {
        DailyBonus& bonus = *bonuses.emplace_back(std::make_shared<DailyBonus>(day));
        // `picture` counts the days in a row that pay the same currency and restarts at 0 when it
        // changes: Gold, Gold, Exp, Exp gives 0, 1, 0, 1. As `currency` starts at `Exp`, a list
        // that opens with an `Exp` day begins at 1.
        picture = std::exchange(currency, bonus.Currency().Type()) == bonus.Currency().Type() ? picture + 1 : 0;
        bonus.SetSprite(picture);
    }
    Event(Message::ServerDataReceived, Pack(BonusesDataMessage{.days = std::move(bonuses)}));
}

// Null when the player has no progress on that unit, a case that `ApplyUnit` and `MergeModule`
// both handle.
const VehicleUpgrades* DataContainer::GetModulesByUnitID(int unitID) const {
    return m_profile->VehiclesUpgrades().Find(unitID);
}

const UnitModulesInfo& DataContainer::Modules() const {
    return m_unitsDb->Modules();
}

BuffData& DataContainer::GetBuff(int id) const {
    return m_unitsDb->GetBuff(id);
}

const BuffData* DataContainer::FindBuff(int id) const {
    return m_unitsDb->Buffs().Find(id);
}

void DataContainer::ApplyUnit(UnitHangar& unit) {
    const int id = unit.ID();
    if (!unit.OwnRecord().IsNull()) {
        // A unit of a catalogue of its own is known to no list of the server's, and keeps the status its record gives.
        unit.SetOwnUnit(ReadUnit(unit.OwnRecord(), Modules()));
        return unit.ChangeStatus(unit.Unit().status);
    }
    const Unit* record = m_unitsDb->Units().Find(id);
    // The unit is given the result even when it is null. Nothing further is merged then, since all
    // that follows needs a record.
    unit.SetUnit(record);
    if (!record) {
        if (id != kPlaceholderUnit) m_logger->Error("Unit {} is not found in server units!", id);
        return;
    }
    // Each shell keeps a limit per unit, taken from this unit's record for gold or for silver
    // shells.
    for (IConsumableEntity* shell : m_mainData->GetConsumablesBySlotType(EntityType::Ammunition)) {
        shell->SetAmountLimit(id, shell->IsGolden() ? record->maxGoldShells : record->maxSilverShells);
    }
    const VehicleUpgrades* progress = GetModulesByUnitID(id);
    // The player's own status goes before the one in the catalogue, which serves for units without
    // progress.
    unit.ChangeStatus(progress ? progress->status : record->status);
    for (const ModuleType type : Modules().modules.Keys()) MergeModule(unit, type, progress);
    unit.SetExpaFactor(std::ranges::count(m_profile->DoubleExpVehicles(), id) > 0 ? 2 : 1);
    ApplySale(unit);
}

// Needs the unit's record, so `SetUnit` must have run. The levels are set before the index that
// refers to them.
void DataContainer::MergeModule(UnitHangar& unit, ModuleType type, const VehicleUpgrades* progress) const {
    VehicleModule& module = unit.Modules()[type];
    module.Levels() = LevelsOf(unit.Unit(), type);
    // The player's levels count from 1 and the index from 0: level 3 becomes 2, and a missing or
    // zero level becomes -1.
    const int levelIndex = std::max(progress ? progress->GetModuleLevel(type) : 0, 0) - 1;
    module.SetLevel(levelIndex);

    const ModuleType awaited = progress ? progress->awaitedModule : ModuleType::None;
    // While the player waits for another module, this one gets its level but no `Init` and no
    // timer. If nothing is awaited, the remaining time is 0.
    if (awaited != type && awaited != ModuleType::None) return;
    module.Init(unit.ID());
    module.SetRemainTime(awaited == type ? progress->moduleReadyTime : 0);
    // The level is the server's, whatever the timer has made of it.
    module.SetLevel(levelIndex);
}

void DataContainer::ApplyConsumable(IConsumableEntity& entity) {
    // Held in a local because `offer` points into it until the end of the method.
    const Json offers = IGameData::ConsumableOffers();
    const Json* offer = FindOffer(offers, entity.ID());
    // An offer on an id that the catalogue lacks is passed over. The discount is a whole
    // percentage: 15 becomes 0.15.
    if (offer && m_unitsDb->HasConsumable(entity.ID()))
        entity.SetDiscount(static_cast<float>(ExtractOrDefault(*offer, "discount", 0)) / 100);
}

}  // namespace Orv
