#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Audio;
class Fields;
}  // namespace Engine

namespace Orv {

/// One of the player's volume controls. It sets the mixer's parameter that is named like its setting.
struct MixerSetting {
    void Describe(Fields& fields);
    /// From 0 to 1.
    void Set(Audio& audio, float value) const;

    GameSettingsParameter parameter = GameSettingsParameter::None;
    Clamper decibelsConstraint{-40, 0, 0};
};

}  // namespace Orv
