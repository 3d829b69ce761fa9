/*
 * Builds counted battle values and turns them into text. An item starts either from a ready value
 * with a display type, or from a message bag, which is unpacked first as the common record and
 * then, where the parameter has more to tell, as its own record. Both routes settle a private
 * kind, and that kind, not the public type, decides which details the log texts read. Sums are
 * made by grouping finished items into new plain ones, which carry no details of the deeds behind
 * them.
 */
#include "game/contracts/battle/statistic_item.h"

#include "engine/core/clock.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {
namespace {

/// Puts a blank between each three characters, counted from the right.
std::string Grouped(std::string digits) {
    // Working from the right leaves the places still to be visited unshifted: "1234567" becomes
    // "1234 567" and then "1 234 567". Stopping at 0 keeps a blank from leading "123456", and the
    // signed size lets a text shorter than three characters skip the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), " ");
    return digits;
}

// Adds values up under a key of unit and parameter. Without `byUnit` every item gets unit -1, so
// Damage 100 from unit 4 and 50 from unit 7 become one item of 150; with it they stay two. The
// sums run in double, which loses less than adding many floats, and narrow to float only at the
// end.
StatisticItems Summed(const StatisticItems& items, bool byUnit) {
    OrderedMap<std::pair<int, StatisticParameter>, double> sums;
    for (const StatisticItem& item : items) sums[{byUnit ? item.UnitID() : -1, item.Parameter()}] += item.Value();
    StatisticItems summed;
    // Each sum is a new item, so its time is the moment of summing, not that of a deed.
    for (const auto& [key, sum] : sums)
        summed.emplace_back(key.second, static_cast<float>(sum), StatisticItemType::None, key.first);
    return summed;
}

/// What a record of damage carries besides its amount and its unit.
StatisticItem::Details DamageDetails(const DamageDeed& hit) {
    return {.victimUnitId = hit.victimUnitId,
            .victimPlayerId = hit.victimPlayerId,
            .consumableId = hit.ammunitionId,
            .weaponId = hit.weaponId,
            .debuffs = hit.victimDebuffs,
            .performerBuffs = hit.attackerDebuffs,
            .victimBuffs = hit.victimBuffs};
}

/// What a record of a shot carries besides its unit.
StatisticItem::Details ShotDetails(const ShotDeed& shot) {
    // A shot names no victim, so those fields keep their initial values. A shot without loaded
    // ammunition gets an empty list of buffs.
    return {.consumableId = shot.ammunitionId,
            .weaponId = shot.weaponId,
            .damage = shot.damage,
            .performerBuffs = shot.ammunitionBuffs.value_or(std::vector<int>())};
}

}  // namespace

StatisticItem::StatisticItem(StatisticParameter parameter, float value, StatisticItemType type, int unitId)
    : m_kind(KindOf(type)),
      m_parameter(parameter),
      m_type(type),
      m_unitId(unitId),
      m_value(value),
      m_time(Round(Engine::Time::Now() * 100) / 100) {}

// Covers items made from a ready value. Kinds such as Hit or Shot have no display type of their
// own and come only from `KindOfDeed`.
StatisticItem::Kind StatisticItem::KindOf(StatisticItemType type) {
    switch (type) {
    case StatisticItemType::None: return Kind::Plain;
    case StatisticItemType::Empty: return Kind::Empty;
    case StatisticItemType::Simple: return Kind::Simple;
    case StatisticItemType::Self: return Kind::Self;
    case StatisticItemType::Target: return Kind::Target;
    case StatisticItemType::BigNumber: return Kind::BigNumber;
    }
    // Reached only by a number outside the enum, since each named type returns above.
    return Kind::Plain;
}

// Starts as a Self item of value 0, takes unit and value from the common record, then lets the
// switch correct what the parameter's own record tells differently. Type and kind may differ: a
// hit is of type Target but of kind Hit.
StatisticItem::StatisticItem(StatisticParameter parameter, const Parameters& values)
    : StatisticItem(parameter, 0, StatisticItemType::Self) {
    const auto deed = Unpack<StatisticDeed>(values);
    m_kind = KindOfDeed(parameter);
    m_unitId = deed.unitId;
    m_value = deed.value;
    switch (parameter) {
    case StatisticParameter::Damage:
        m_type = StatisticItemType::Target;
        m_details = DamageDetails(Unpack<DamageDeed>(values));
        break;
    case StatisticParameter::Kills: {
        const auto kill = Unpack<KillDeed>(values);
        m_type = StatisticItemType::Target;
        // The fourth field of a kill is the victim's unit, not an amount, so the value taken from
        // the common record has to be replaced by the count.
        m_value = static_cast<float>(kill.count);
        m_details = {.victimUnitId = kill.victimUnitId, .victimPlayerId = kill.victimPlayerId};
        break;
    }
    case StatisticParameter::Crits:
        m_type = StatisticItemType::Target;
        m_details.victimUnitId = deed.figure;
        break;
    case StatisticParameter::Shots: m_details = ShotDetails(Unpack<ShotDeed>(values)); break;
    case StatisticParameter::Deaths:
        // The count may be left out of the record, so one death is set outright.
        m_value = 1;
        m_details.weaponId = Unpack<DeathDeed>(values).weaponId;
        break;
    case StatisticParameter::Battles:
    case StatisticParameter::Victories:
        m_type = StatisticItemType::Empty;
        // A battle or a victory belongs to no single unit, so the unit read above is dropped.
        m_unitId = -1;
        break;
    case StatisticParameter::Experience: m_value = static_cast<float>(deed.figure); break;
    case StatisticParameter::Capture: m_details.buffId = deed.figure; break;
    default: break;
    }
}

int StatisticItem::ValueInt() const {
    return ToInt(m_value);
}

bool StatisticItem::Percented() const {
    using enum StatisticParameter;
    return m_parameter == Accuracy || m_parameter == Capture || m_parameter == Defense;
}

std::string StatisticItem::ValueStr() const {
    // The parameter is asked before the type, so a share is never shortened as a big number: 0.384
    // gives "38%".
    if (Percented()) return std::to_string(RoundToInt(m_value * 100)) + Postfix();
    // Cuts the fraction off instead of rounding, so 99.9 shows as "99". Adding 0.0f turns a
    // negative zero into a plain one, which would otherwise print as "-0".
    const std::string digits = fmt::format("{:.0f}", std::trunc(m_value) + 0.0f);
    if (m_type != StatisticItemType::BigNumber || digits.size() <= 5) return Grouped(digits);
    const bool isMillions = digits.size() > 8;
    // Shortening drops digits without rounding: 1234567 has seven digits, loses three and shows "1
    // 234 K", while 123456789 has nine, loses six and shows "123 M".
    return Grouped(digits.substr(0, digits.size() - (isMillions ? 6 : 3))) + (isMillions ? " M" : " K");
}

StatisticItem::Kind StatisticItem::KindOfDeed(StatisticParameter parameter) {
    using enum StatisticParameter;
    static const OrderedMap<StatisticParameter, Kind> kKinds{
        {Damage, Kind::Hit},       {Shots, Kind::Shot},    {Kills, Kind::Kill},
        {Experience, Kind::Score}, {Battles, Kind::Empty}, {Victories, Kind::Empty},
        {Crits, Kind::Target},     {Deaths, Kind::Deaths}, {Capture, Kind::Capture}};
    // A parameter without a row, such as Distance, makes a Self record, which tells only its unit
    // and value.
    return kKinds.ValueOr(parameter, Kind::Self);
}

int StatisticItem::VictimId() const {
    return m_kind == Kind::Kill ? m_details.victimPlayerId : m_details.victimUnitId;
}

std::string StatisticItem::AdditionalInfo(IMainData& catalogue) const {
    const auto victimName = [&] {
        const IUnitHangar* victim = catalogue.GetUnitHangar(VictimId());
        // A victim whom the catalogue does not know is written as "NULL" instead of stopping the
        // log.
        return victim ? victim->Name() : std::string("NULL");
    };
    switch (m_kind) {
    case Kind::Target: return victimName();
    case Kind::Hit: return fmt::format("{0}; Shell: {1}", victimName(), m_details.consumableId);
    case Kind::Kill: return fmt::format("{0}; Damage: {1}", victimName(), 0);
    case Kind::Shot: return fmt::format("Shell: {0}; Damage:{1}", m_details.consumableId, m_details.damage);
    case Kind::Capture: return fmt::format("BuffId:{0}", m_details.buffId);
    case Kind::Deaths: return fmt::format("WeaponId: {0}", m_details.weaponId);
    case Kind::Score: return "";
    default: return "NULL";
    }
}

std::string StatisticItem::ToString() const {
    switch (m_kind) {
    case Kind::Empty: return fmt::format("[{0}] {1}: {2};  For all!", m_time, m_parameter, m_value);
    case Kind::Simple:
    case Kind::BigNumber: return fmt::format("[{0}] {1}: {2};", m_time, m_parameter, m_value);
    case Kind::Target:
    case Kind::Hit:
    case Kind::Kill: return fmt::format("[{0}] {1}: {2}; From: {3} To {4}", m_time, m_parameter, m_value, m_unitId, VictimId());
    case Kind::Shot:
        return fmt::format("[{0}] {1}: {2}; Shell: {3}; Damage: {4}", m_time, m_parameter, m_value, m_details.consumableId,
                           m_details.damage);
    case Kind::Deaths: return fmt::format("[{0}] {1}: {2}; weaponId: {3}", m_time, m_parameter, m_value, m_details.weaponId);
    case Kind::Score: return fmt::format("[{0}] {1}: {2}", m_time, m_parameter, m_value);
    // Serves Plain, Self and Capture. A sum over all units therefore reads "From: -1".
    default: return fmt::format("[{0}] {1}: {2}; From: {3}", m_time, m_parameter, m_value, m_unitId);
    }
}

StatisticItems SummStatByParameter(const StatisticItems& items) {
    return Summed(items, false);
}

StatisticItems SummStatByUnitID(const StatisticItems& items) {
    return Summed(items, true);
}

}  // namespace Orv
