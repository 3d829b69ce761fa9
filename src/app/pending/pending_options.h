#pragma once

#include "game/contracts/ui_layer/i_options.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingOptions final : public SenderBase, public SubscriberBase, public IOptions {
public:
    bool SyncFrames() const override { return false; }
    bool AutoAim() const override { return true; }
    bool CameraVerticalControl() const override { return false; }
    int LanguageIndex() const override { return 0; }
};

}  // namespace Orv
