/*
 * Turns a statistic item into a battle event with a JSON body. The constructor writes four common
 * fields and then adds those of the given type. `TypeOf` finds the type for a statistic and
 * `Exists` tells whether a type is accepted, so a caller can rule out a statistic before building
 * an event.
 */
#include "game/contracts/battle/battle_event.h"

#include "engine/core/clock.h"
#include "game/contracts/battle/statistic_item.h"

namespace Orv {
namespace {

// No ids give an empty array, so the key still holds a list.
Json ListOf(const std::vector<int>& ids) {
    Json list = Json::Array();
    for (const int id : ids) list.Push(id);
    return list;
}

void WriteShot(const StatisticItem::Details& shot, Json& data) {
    data["consumableId"] = shot.consumableId;
    data["damage"] = shot.damage;
    data["buffs"] = ListOf(shot.performerBuffs);
    data["coUnitId"] = shot.weaponId;
    data["parentUnitId"] = Json();
}

// The damage comes from the item's value, handed in separately, whereas shots and kills take it
// from the details.
void WriteHit(const StatisticItem::Details& hit, float damage, Json& data) {
    data["victimId"] = hit.victimUnitId;
    data["victimPlayerId"] = hit.victimPlayerId;
    data["consumableId"] = hit.consumableId;
    data["damage"] = static_cast<double>(damage);
    data["debuffs"] = ListOf(hit.debuffs);
    data["buffs"] = ListOf(hit.performerBuffs);
    data["victimBuffs"] = ListOf(hit.victimBuffs);
    data["coUnitId"] = hit.weaponId;
    data["parentUnitId"] = Json();
    data["critZoneMultiplier"] = 0;
}

void WriteKill(const StatisticItem::Details& kill, Json& data) {
    data["victimPlayerId"] = kill.victimPlayerId;
    data["victimId"] = kill.victimUnitId;
    data["damage"] = kill.damage;
}

}  // namespace

// The type is taken as given and not compared with the item's statistic, so the caller must pass a
// matching pair.
BattleEvent::BattleEvent(const StatisticItem& item, BattleEventType type)
    : type(type), parameter(item.Parameter()), time(ToInt(Time::Now())), unitId(item.UnitID()), data(Json::Object()) {
    data["type"] = static_cast<int>(type);
    data["time"] = time;
    data["parameterId"] = static_cast<int>(parameter);
    data["unitId"] = unitId;
    switch (type) {
    case BattleEventType::Shot: WriteShot(item.More(), data); break;
    case BattleEventType::Hit: WriteHit(item.More(), item.Value(), data); break;
    case BattleEventType::Kill: WriteKill(item.More(), data); break;
    // Repeats the item's own unit id under a second key.
    case BattleEventType::SetUnit: data["setUnitId"] = unitId; break;
    case BattleEventType::RespawnUnit: data["instant"] = true; break;
    // Other types, such as deaths and captures, carry the common fields alone.
    default: break;
    }
}

bool BattleEvent::Exists(BattleEventType type) {
    // Relies on the order of the enum: a type added after `RespawnUnit` is refused until this
    // bound moves. `Crit` lies inside the range and is refused by name, although `TypeOf` can
    // return it.
    return type > BattleEventType::None && type <= BattleEventType::RespawnUnit && type != BattleEventType::Crit;
}

BattleEventType BattleEvent::TypeOf(StatisticParameter parameter) {
    switch (parameter) {
    case StatisticParameter::Damage: return BattleEventType::Hit;
    case StatisticParameter::Shots: return BattleEventType::Shot;
    case StatisticParameter::Kills: return BattleEventType::Kill;
    case StatisticParameter::Crits: return BattleEventType::Crit;
    case StatisticParameter::Deaths: return BattleEventType::Death;
    case StatisticParameter::Capture: return BattleEventType::Capture;
    case StatisticParameter::Defense: return BattleEventType::Defence;
    case StatisticParameter::Detection: return BattleEventType::Detection;
    // `None` fails `Exists`. `SetUnit` and `RespawnUnit` come from no statistic here, so a caller
    // has to name them itself.
    default: return BattleEventType::None;
    }
}

}  // namespace Orv
