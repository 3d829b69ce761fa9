#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/contracts/battle/unit_data.h"

namespace Orv {

class IMainData;
class IProfile;
class ISocialSettings;

/// -1 without a clan.
int ClanIdOf(const IProfile& profile);
/// What the room learns of the local player.
PlayerDetails CreateMyPlayerData(IProfile& profile, IMainData& mainData);
/// The local player's unit, as it is equipped now.
UnitData CreateMyUnitData(IUnitBattle& unit, IProfile& profile, ISocialSettings& social);

}  // namespace Orv
