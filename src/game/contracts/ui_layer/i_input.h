#pragma once

#include "engine/core/signal.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The kind of device that the player is using.
ENUM(ControlsType, MouseAndKeyboard, Mobile, Gamepad);

/// Where a button or axis message comes from. `Manager` is the input service.
ENUM(InputSender, None, UI, Manager, External, Archive);

/// Sends the keys of the screens as `Button` [key, mode, sender] and a change of device as `InputTypeChanged` [type], and decides
/// whether the player controls the unit or the screens.
class IInput : public virtual ISender, public virtual ISubscriber {
public:
    /// Tells whether the player now controls the unit.
    Signal<bool> OnInputEnableChanged;

    virtual bool IsMobile() const = 0;
    virtual Orv::ControlsType ControlsType() const = 0;
    /// Every device counts as a gamepad.
    virtual bool ForceGamepad() const = 0;
    /// The keyboard alone moves the focus through the screens, as a gamepad does; the mouse ends it.
    virtual bool NavigatesByKeys() const = 0;
    /// Locks and hides the cursor, or frees and shows it.
    virtual void LockCursor(bool doLocking) = 0;
};

}  // namespace Orv
