#pragma once

#include "engine/core/bytes.h"
#include "game/contracts/social/social_platform.h"

namespace Orv {

class IUnitBattle;
class Settings;

/// The loadout of one spawned unit. It travels in a `Box`, big-endian.
struct UnitData {
    static constexpr std::uint8_t kTypeCode = 85;

    int playerId = 0;
    int playerLevel = 0;
    int maxArmor = 0;  ///< The most hit points.
    int unitId = 0;
    float movingSpeed = 0;  ///< The unit's moving speed as its catalogue gives it.
    float turretSpeed = 0;  ///< The unit's turning speed as its catalogue gives it.
    bool newbie = false;    ///< Gets the beginner buffs.
    SocialPlatform socialPlatform = SocialPlatform::Undefined;
    std::string socialUID;
    int patternId = 0;
    int decalId = 0;
    int innerId = 0;  ///< The owner's profile id; minus its id for a bot.
    int mainWeaponID = 0;
    int secondaryWeaponID = 0;
    int knifeID = 0;
    std::vector<int> weaponModules;     ///< Of the main weapon.
    IUnitBattle* unitBattle = nullptr;  ///< The catalogue's unit. It does not travel: the receiver looks it up.

    /// Takes hit points and speeds from a unit's attributes.
    void TakeParameters(const Settings& parameters);

    Bytes Serialize() const;
    /// Throws `MalformedBytes` for a body that ends before its fields.
    static UnitData Deserialize(ByteSpan bytes);
};

}  // namespace Orv
