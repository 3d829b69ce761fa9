#pragma once

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The pages of the game. `Message::LayoutRequest` takes one, or a `KelWindow`, and passes its other values on to what it shows;
/// a first bool that is true lets the request pass those that wait.
ENUM(BKPage, EndBattle = 0, Hangar, BattleLoader, Tree, Shop, Crew, Settings, MatchMaker, Calendar, Kit, Donation, Stat, Battle,
     Rating, DailyBonus, Chat, Clan, None, OurGames, Ranks, Map, Social, Mail, BattleSlots, CapWebGL, SocialCapWebGL,
     SelectPlatformCapWebGL, Platoon, Loadout, WeaponModules, Storage, Ammo, GameMode);

}  // namespace Orv
