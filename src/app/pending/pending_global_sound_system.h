#pragma once

#include "game/contracts/effects/i_global_sound_system.h"

namespace Orv {

/// Plays nothing, until the service is written.
class PendingGlobalSoundSystem final : public IGlobalSoundSystem {
public:
    void PlayMaterialSoundAt(const Vec3&, std::string_view, SoundEvents, bool, float) override {}
};

}  // namespace Orv
