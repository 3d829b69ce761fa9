#pragma once

#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The player's settings. It announces each change with `SettingsChanged` [GameSettingsParameter].
class IOptions : public virtual ISender, public virtual ISubscriber {
public:
    virtual bool SyncFrames() const = 0;
    virtual bool AutoAim() const = 0;
    virtual bool CameraVerticalControl() const = 0;
    /// The position of the chosen language among the available ones.
    virtual int LanguageIndex() const = 0;
};

}  // namespace Orv
