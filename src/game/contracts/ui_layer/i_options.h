#pragma once

#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The player's settings. It announces each change with `SettingsChanged` [GameSettingsParameter].
class IOptions : public virtual ISender, public virtual ISubscriber {
public:
    virtual bool SyncFrames() const = 0;
    /// These four run from 0 to 1.
    virtual float MouseSensX() const = 0;
    virtual float MouseSensY() const = 0;
    virtual float MouseSensOnZoom() const = 0;
    virtual float SmoothRotate() const = 0;
    virtual bool Acceleration() const = 0;
    virtual bool HipFire() const = 0;
    virtual bool AutoShooting() const = 0;
    virtual bool AutoAim() const = 0;
    virtual bool CameraVerticalControl() const = 0;
    /// The position of the chosen language among the available ones.
    virtual int LanguageIndex() const = 0;
};

}  // namespace Orv
