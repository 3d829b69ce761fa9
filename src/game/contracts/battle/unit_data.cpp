/*
 * Fills a unit's limits from its attributes and carries the loadout across the wire. The bytes
 * hold no field names or tags, so `Serialize` and `Deserialize` must keep the same fields, order
 * and widths. The `unitBattle` pointer is not written and stays null after reading.
 */
#include "game/contracts/battle/unit_data.h"

#include "engine/core/math.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

void UnitData::TakeParameters(const Settings& parameters) {
    maxArmor = ToInt(parameters[Setting::HP].Max());
    movingSpeed = parameters[Setting::MovingSpeed].Max();
    turretSpeed = parameters[Setting::TurretSpeed].Max();
}

Bytes UnitData::Serialize() const {
    ByteWriter writer(ByteOrder::big);
    for (int number : {playerId, playerLevel, maxArmor, unitId}) writer.Write<std::int32_t>(number);
    writer.Write<float>(movingSpeed);
    writer.Write<float>(turretSpeed);
    // The flag takes a whole 16-bit number; the reader accepts only 1 as true.
    writer.Write<std::int16_t>(newbie ? 1 : 0);
    writer.Write<std::int16_t>(static_cast<std::int16_t>(socialPlatform));
    writer.WriteString(socialUID);
    for (int number : {patternId, decalId, innerId, mainWeaponID, secondaryWeaponID, knifeID}) writer.Write<std::int32_t>(number);
    // The count goes first because nothing marks the end of the list.
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(weaponModules.size()));
    for (int module : weaponModules) writer.Write<std::int32_t>(module);
    return writer.Take();
}

UnitData UnitData::Deserialize(ByteSpan bytes) {
    UnitData read;
    ByteReader reader(bytes, ByteOrder::big);
    // The pointers let one loop fill the fields in place, in the order in which they were written.
    for (int* number : {&read.playerId, &read.playerLevel, &read.maxArmor, &read.unitId}) *number = reader.Read<std::int32_t>();
    read.movingSpeed = reader.Read<float>();
    read.turretSpeed = reader.Read<float>();
    read.newbie = reader.Read<std::int16_t>() == 1;
    read.socialPlatform = static_cast<SocialPlatform>(reader.Read<std::int16_t>());
    read.socialUID = reader.ReadString();
    for (int* number :
         {&read.patternId, &read.decalId, &read.innerId, &read.mainWeaponID, &read.secondaryWeaponID, &read.knifeID}) {
        *number = reader.Read<std::int32_t>();
    }
    // The count is read once, before the first module; a count of 0 leaves the list empty.
    for (auto left = reader.Read<std::uint32_t>(); left > 0; --left) read.weaponModules.push_back(reader.Read<std::int32_t>());
    return read;
}

}  // namespace Orv
