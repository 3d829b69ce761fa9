#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// Where and through what a sound of the service plays: the bag that a caller hands `ISounds::Play`. Each caller fills
/// what it needs, and the rest keeps the service's own choice.
struct SoundPlacement {
    Engine::AudioSource* source = nullptr;  ///< Plays through this source, not one of the mixer's copies.
    Vec3 position{0};                       ///< In world space.
    bool keepsSource = false;               ///< The source stays switched on after the sound.
    SoundMixer mixer = SoundMixer::None;    ///< For a clip: the mixer group whose template it plays through.
};

}  // namespace Orv
