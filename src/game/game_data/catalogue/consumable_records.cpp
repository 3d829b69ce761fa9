/*
 * Builds one `Consumable` from its JSON record in the server's options. `ReadConsumable` reads the
 * plain members first, because the type and id among them decide how the placement is read. It
 * then turns the ids of units and buffs into pointers into `UnitsDB`, so those tables must be
 * filled before the call and must outlive the consumable. Price lines are read last and stand on
 * their own.
 */
#include "game/foundation/json/extract.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/catalogue_records.h"
#include "game/game_data/catalogue/units_db.h"

namespace Orv {
namespace {

constexpr int kSecondsPerHour = 3600;
/// Two devices behave in their own way, whatever the server says.
constexpr int kDelayedDevice = 201;
constexpr int kIndiscriminateDevice = 208;

// The order counts: the exceptions for single devices come after the server's fields so that they
// win, and `impactType` comes last because it is derived from `isOnlyInImpactRadius`.
ParamsPlacement ReadPlacement(const Json& record, int id) {
    ParamsPlacement placement;
    // The area is created even when the record has no radius, and then has radius 0.
    placement.impactArea.emplace(Vec3(0), ExtractOrDefault(record, "impactRadius", 0.0f), ParamsPlacement::CalculationError);
    placement.SetActivationRadius(ExtractOrDefault(record, "activationRadius", 0.0f));
    Extract(record, "throwRange", placement.throwForce);
    Extract(record, "targets", placement.triggerTargets);
    Extract(record, "impactTargets", placement.impactTargets);
    Extract(record, "intersectionPrinciple", placement.intersectionPrinciple);
    Extract(record, "isActivateOnlyInLineOfSight", placement.activateOnlyInDirectLineOfSight);
    Extract(record, "isOnlyInImpactRadius", placement.isOnlyInImpactRadius);
    Extract(record, "delayActivation", placement.delayActivation);
    // Whatever the record holds, device 201 ends with a delay of 3 and, since the flag is cleared
    // here, with the `Instant` impact type below.
    if (id == kDelayedDevice) {
        placement.delayActivation = 3;
        placement.isOnlyInImpactRadius = false;
    }
    if (id == kIndiscriminateDevice) placement.impactTargets = ImpactTargets::All;
    placement.impactType =
        placement.isOnlyInImpactRadius ? ImpactOfPlaceableConsumable::WhileInArea : ImpactOfPlaceableConsumable::Instant;
    return placement;
}

/// What a thrown consumable takes of its placement: how hard it is thrown and how long its fuse burns. It lays nothing, so it
/// keeps no impact area.
ParamsPlacement ReadThrow(const Json& record) {
    ParamsPlacement placement;
    Extract(record, "throwRange", placement.throwForce);
    Extract(record, "delayActivation", placement.delayActivation);
    return placement;
}

ConsumablePriceInfo ReadPriceLine(const Json& record) {
    ConsumablePriceInfo line{.units = ReadIds(record["units"])};
    Extract(record, "name", line.name);
    // Each price is read only from a JSON object; with anything else in its place the member keeps
    // its default.
    if (record["price"].IsObject()) line.price = GetCurrencyValue(record["price"]);
    if (record["sellPrice"].IsObject()) line.sellPrice = GetPrice(record["sellPrice"]);
    Extract(record, "useDamageCalculatedPrice", line.useDamageCalculatedPrice);
    Extract(record, "minDamageMultiplier", line.minDamageMultiplier);
    Extract(record, "maxDamageMultiplier", line.maxDamageMultiplier);
    Extract(record, "sellMultiplier", line.sellMultiplier);
    return line;
}

// Reads what needs no lookup in the catalogue. Some names differ between the two sides: "slotType"
// fills `entityType`, and "minPlayerLevel" fills `levelRequirement`.
void ReadPlainMembers(const Json& record, Consumable& consumable) {
    Extract(record, "id", consumable.id);
    Extract(record, "name", consumable.name);
    Extract(record, "description", consumable.description);
    Extract(record, "type", consumable.type);
    Extract(record, "impactType", consumable.impactType);
    Extract(record, "slotType", consumable.entityType);
    Extract(record, "isHidden", consumable.isHidden);
    Extract(record, "isVip", consumable.isVip);
    Extract(record, "isClansOnly", consumable.isClansOnly);
    Extract(record, "isComingSoon", consumable.isComingSoon);
    Extract(record, "calcFromBaseSettings", consumable.calcFromBaseSettings);
    Extract(record, "minPlayerLevel", consumable.levelRequirement);
    Extract(record, "critZonesTypes", consumable.critZonesTypes);
    // The record counts in hours and the consumable in seconds: 0.5 becomes 1800. The
    // multiplication comes before the conversion to int, which keeps fractions of an hour.
    consumable.lifetime = ToInt(ExtractOrDefault(record, "lifetime", 0.0f) * kSecondsPerHour);
    consumable.blockIfEnemyInRadius = ToInt(ExtractOrDefault(record, "blockIfEnemyInRadius", 0.0f));
    // The amount is a nested object with a type and a value; without it both members keep their
    // defaults.
    if (const Json* amount = record.Find("amount")) {
        Extract(*amount, "type", consumable.setType);
        consumable.setAmount = ExtractOrDefault(*amount, "value", 0.0f);
    }
}

// Keeps the order of the ids and any duplicates. The pointers lead into the catalogue, which goes
// on owning the buffs.
std::vector<const BuffData*> ResolveBuffs(const Json& ids, UnitsDB& catalogue) {
    std::vector<const BuffData*> buffs;
    for (const int id : ReadIds(ids)) buffs.push_back(&catalogue.GetBuff(id));
    return buffs;
}

}  // namespace

Consumable ReadConsumable(const Json& record, UnitsDB& catalogue, const ILogger& logger) {
    Consumable consumable(record);
    ReadPlainMembers(record, consumable);
    // A consumable of any other type gets no placement here, even if its record has one.
    if (consumable.type == ConsumableType::PlaceableConsumable && record.Contains("paramsPlacement")) {
        consumable.paramsPlacement = ReadPlacement(record["paramsPlacement"], consumable.id);
    } else if (consumable.type == ConsumableType::ThrowableConsumable && record.Contains("paramsPlacement")) {
        consumable.paramsPlacement = ReadThrow(record["paramsPlacement"]);
    }
    // An id is looked for among the units first and the co-units second, so one that is in both
    // tables counts as a unit. An unknown id costs a warning and is left out, while the consumable
    // is still built.
    for (const int id : ReadIds(record["units"])) {
        if (catalogue.HasUnit(id)) {
            consumable.units.push_back(&catalogue.GetUnit(id));
        } else if (catalogue.HasCoUnit(id)) {
            consumable.coUnits.push_back(&catalogue.GetCoUnit(id));
        } else {
            logger.Warning("UnitsDB: Can't find unit with ID {} when load consumable {} {}", id, consumable.id, consumable.name);
        }
    }
    // Three separate lists in the record, resolved in the same way.
    consumable.buffs = ResolveBuffs(record["buffs"], catalogue);
    consumable.blockBuffs = ResolveBuffs(record["blockingBuffs"], catalogue);
    consumable.destroyBuffs = ResolveBuffs(record["destroyBuffs"], catalogue);
    for (const Json& line : record["prices"].Items()) consumable.prices.push_back(ReadPriceLine(line));
    return consumable;
}

}  // namespace Orv
