/*
 * Converts the older catalogue records to and from JSON, and prices the skipping of an upgrade's
 * wait. Simple members are listed once as pairs of key and member, and the visitor passed in
 * decides whether the list reads or writes. Members whose JSON form differs, such as prices,
 * upgrade lists and enum names, are handled by hand in each direction, so a change to one of those
 * must be made in both.
 */
#include "game/game_data/legacy/legacy_records.h"

#include "engine/scene/world.h"
#include "game/foundation/json/extract.h"
#include "game/game_data/catalogue/catalogue_records.h"

namespace Orv {
namespace {

// Loading and saving both walk this table, so a row changes both at once. The key's word need not
// resemble the enum's name: "reloaderUpgrades" belongs to Health.
constexpr std::pair<ModuleType, const char*> kUpgradeKeys[] = {{ModuleType::Damage, "cannonUpgrades"},
                                                               {ModuleType::Health, "reloaderUpgrades"},
                                                               {ModuleType::Armor, "armorUpgrades"},
                                                               {ModuleType::Endurance, "engineUpgrades"},
                                                               {ModuleType::Speed, "tracksUpgrades"}};
// Loading asks for exactly these keys, whereas saving writes whatever keys the map holds.
constexpr const char* kModuleKeys[] = {"cannonInfo", "reloaderInfo", "armorInfo", "engineInfo", "tracksInfo"};

// The member's declared type is deduced as T and so picks the conversion. The record is captured
// by reference and must outlive the visitor.
auto ReaderOf(const Json& record) {
    return [&record]<class T>(const char* key, T& member) { member = ExtractOrDefault<T>(record, key); };
}

auto WriterOf(Json& record) {
    return [&record](const char* key, const auto& member) { record[key] = member; };
}

// The unit is taken as auto& so that one list serves a mutable unit on loading and a const one on
// saving.
void ForEachPlainMember(auto& unit, auto visit) {
    visit("id", unit.id);
    visit("position", unit.position);
    visit("tankName", unit.vehicleName);
    visit("tankGroup", unit.vehicleGroup);
    visit("availabilityLevel", unit.availabilityLevel);
    visit("baseArmor", unit.baseArmor);
    visit("baseDamage", unit.baseDamage);
    visit("baseRocketDamage", unit.baseRocketDamage);
    visit("baseSpeed", unit.baseSpeed);
    visit("baseROF", unit.baseROF);
    visit("baseIrcmRof", unit.baseIRCMROF);
}

// A name that E does not know becomes E::None, so E must have such a value.
template <class E>
E ReadName(const Json& record, std::string_view key) {
    return ParseEnum<E>(record[key].AsString()).value_or(E::None);
}

}  // namespace

void BodykitInEditor::ForEachMember(auto& kit, auto visit) {
    visit("id", kit.id);
    visit("hidden", kit.isHidden);
    visit("vip", kit.isVip);
    visit("availabilityLevel", kit.availabilityLevel);
    visit("position", kit.position);
    visit("lifetime", kit.lifetime);
    visit("damageGain", kit.damageGain);
    visit("rocketDamageGain", kit.rocketDamageGain);
    visit("armorGain", kit.armorGain);
    visit("speedGain", kit.speedGain);
    visit("rofGain", kit.rofGain);
    visit("ircmRofGain", kit.ircmRofGain);
}

void BodykitInEditor::LoadFromDictionary(const Json& record) {
    ForEachMember(*this, ReaderOf(record));
    // The visitor overwrites members, but this list is appended to; without clearing, a second
    // load would keep the first one's prices.
    pricesToGroups.clear();
    // An unreadable price becomes a default one instead of being dropped, so the later prices keep
    // their positions.
    for (const Json& price : record["pricesToGroups"].Items())
        pricesToGroups.push_back(Price::FromDictionary(price).value_or(Price()));
}

Json BodykitInEditor::ToDictionary() const {
    Json record = Json::Object();
    ForEachMember(*this, WriterOf(record));
    Json& prices = record["pricesToGroups"] = Json::Array();
    for (const Price& price : pricesToGroups) prices.Push(price.ToDictionary());
    return record;
}

void UnitInfo::LoadFromDictionary(const Json& record) {
    ForEachPlainMember(*this, ReaderOf(record));
    // These flags are stored as numbers: 1 is set, while 0 or a missing key is not.
    const auto isSet = [&](const char* key) { return ExtractOrDefault(record, key, 0) > 0; };
    isHidden = isSet("hidden");
    isVip = isSet("vip");
    isComingSoon = isSet("comingSoon");
    isIgnoringCritHits = isSet("ignoringCritHits");
    price = Price::FromDictionary(record["price"]).value_or(Price());
    for (const auto& [type, key] : kUpgradeKeys) upgrades.Set(type, ReadUnitUpgrades(record[key]));
}

Json UnitInfo::ToDictionary() const {
    // The flag goes out as 1 or 0 to suit the numeric test used on loading.
    Json record = Json::Object({{"ignoringCritHits", isIgnoringCritHits ? 1 : 0}, {"price", price.ToDictionary()}});
    ForEachPlainMember(*this, WriterOf(record));
    for (const auto& [type, key] : kUpgradeKeys) {
        // A kind without upgrades still gets its key, with an empty array.
        Json& levels = record[key] = Json::Array();
        for (const UnitUpgrade& level : upgrades.ValueOr(type, {}))
            levels.Push(Json::Object({{"primaryGain", level.primary}, {"secondaryGain", level.secondary}}));
    }
    return record;
}

void TankModuleInfos::LoadFromDictionary(const Json& record) {
    speedupPrices = ExtractOrDefault<std::vector<float>>(record, "speedupPrices");
    inventionTime = ExtractOrDefault<std::vector<float>>(record, "inventionTime");
    for (const char* key : kModuleKeys) {
        const Json& entry = record[key];
        // The braces fill Module in the order its members are declared, so the two must be
        // reordered together.
        modules.Set(key, {ReadName<ModuleType>(entry, "type"), ReadName<VehicleParameter>(entry, "primaryParameter"),
                          ReadName<VehicleParameter>(entry, "secondaryParameter"), ExtractOrDefault(entry, "priceRatio", 0.0f),
                          ExtractOrDefault<std::vector<float>>(entry, "prices")});
    }
}

Json TankModuleInfos::ToDictionary() const {
    Json record =
        Json::Object({{"speedupPrices", Json::ArrayOf(speedupPrices)}, {"inventionTime", Json::ArrayOf(inventionTime)}});
    for (const auto& [key, module] : modules) {
        record[key] = Json::Object({{"type", EnumName(module.type)},
                                    {"primaryParameter", EnumName(module.primaryParameter)},
                                    {"secondaryParameter", EnumName(module.secondaryParameter)},
                                    {"priceRatio", FormatNumber(module.priceRatio, "0.00")},
                                    {"prices", Json::ArrayOf(module.prices)}});
    }
    return record;
}

// Uses the rate of the first level whose time covers the minutes, or of the last level when none
// does. With prices {10, 30} and times {5, 60}, 2 minutes cost 10 / 5 * 2 = 4 and 30 minutes cost
// 30 / 60 * 30 = 15. Both lists need an entry for the chosen level, since at() throws otherwise.
int TankModuleInfos::GetQuickDeliveryPrice(float minutes) const {
    const auto priceAt = [&](std::size_t level) { return speedupPrices.at(level) / inventionTime.at(level) * minutes; };
    // Adding 1 to the level instead of subtracting 1 from the size keeps an empty list from
    // wrapping around. The last level is left to the line after the loop, as it has no upper
    // limit.
    for (std::size_t level = 0; level + 1 < inventionTime.size(); ++level) {
        if (minutes <= inventionTime[level]) return std::max(ToInt(std::ceil(priceAt(level))), 1);
    }
    return RoundToInt(priceAt(inventionTime.size() - 1));
}

}  // namespace Orv
