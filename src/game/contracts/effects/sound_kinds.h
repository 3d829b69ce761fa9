#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The mixer group of a sound.
ENUM(SoundMixer, None, Speech, Effect, Ambience, Music, UI, Master, Explosion, Shots, Crash, Hits, Engine, Collisions);

/// When a track of music plays.
ENUM(MusicPlacement, None, Map, Loading, BattleResult, Hangar, BattleStart);

/// Which of a unit's sound settings a request is meant for.
ENUM(SoundRequestType, None, UI, Simple, Continuous);

/// The sounds that follow a value for as long as it lasts.
ENUM(SoundContinuousType, None, Movement, Turn, MovementInWater, InWater);

}  // namespace Orv
