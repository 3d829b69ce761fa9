#pragma once

#include "game/contracts/ui_layer/i_input.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingInput final : public SenderBase, public SubscriberBase, public IInput {
public:
    bool IsMobile() const override { return {}; }
    Orv::ControlsType ControlsType() const override { return {}; }
    bool ForceGamepad() const override { return {}; }
    void LockCursor(bool doLocking) override {}
};

}  // namespace Orv
