#pragma once

#include "game/contracts/game_data/settings.h"

namespace Orv {

/// The factors in a soldier's own set by which buffs change how every weapon it holds kicks (`VerticalRecoilForce`) and spreads
/// (`Spread`). A weapon's own figures stay its own; the soldier's multiply them. Each is 1 until a buff changes it, so that a
/// buff by percent has a base to work from.
inline constexpr Setting kHandlingFactors[] = {Setting::VerticalRecoilForce, Setting::Spread};

/// Sets each factor at 1, plus what the unit's consumables put in the set for it (a drill manual's -0.06 gives 0.94).
void AddHandlingFactors(Settings& settings);

/// The current value of one factor; 1 for a set without it.
float HandlingFactor(const Settings& settings, Setting factor);

}  // namespace Orv
