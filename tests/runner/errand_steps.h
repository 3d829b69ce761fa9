#pragma once

#include "engine/core/enum.h"
#include "runner/playthrough.h"

namespace Testing {

/// The kinds of lasting change that a player makes. Each leaves a count of its own in the files.
ENUM(Errand, Setting, Save, Purchase, Battle);

/// Of the setting and the achievement that count their errands.
inline constexpr char kErrandKey[] = "Errands";
/// Rounds that a battle errand fires, and the silver for which they are bought again: ten for thirty.
inline constexpr int kErrandShots = 30;
inline constexpr int kErrandRefill = 10;

/// Waits for the profile. Errands need no hangar.
void AwaitProfile(Playthrough& play);
/// Makes the change through the game's own requests, past the screens. True when it was confirmed.
bool RunErrand(Playthrough& play, Errand errand);

}  // namespace Testing
