#pragma once

#include "engine/core/enum.h"

namespace AssetManagment {

/// The groups of the asset catalogue. Each name is a folder of data/catalog/.
ENUM(AddressableLabel, Music = 0, UnitsInfo = 1, BotTypes = 2, WeaponConfigs = 3, SystemPrefabs = 4, SFX_UI = 5, SFX_Shots = 6,
     SFX_Crash = 7, SFX_Collisions = 8, SFX_Explosion = 9, SFX_Hits = 10, SFX_Ambience = 11, Maps = 12, LoadOnLaunch = 13,
     Has_ID = 14, ConsumableConfigs = 15, WeaponModulesConfig = 16, Previews = 17, SFX_Speech = 18);

}  // namespace AssetManagment

namespace Orv {
using namespace AssetManagment;
}
