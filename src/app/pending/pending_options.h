/*
 * Answers each setting with a fixed constant, so the values can be read at any time and stay the
 * same throughout a run.
 */
#pragma once

#include "game/contracts/ui_layer/i_options.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingOptions final : public SenderBase, public SubscriberBase, public IOptions {
public:
    bool SyncFrames() const override { return false; }
    // Written out because a value-initialised float would be 0, and a sensitivity of 0 used as a
    // factor would cancel the movement it scales.
    float MouseSensX() const override { return 0.5f; }
    float MouseSensY() const override { return 0.5f; }
    float MouseSensOnZoom() const override { return 0.5f; }
    float SmoothRotate() const override { return 0.5f; }
    bool Acceleration() const override { return false; }
    bool HipFire() const override { return true; }
    bool AutoShooting() const override { return false; }
    bool AutoAim() const override { return true; }
    bool CameraVerticalControl() const override { return false; }
    int LanguageIndex() const override { return 0; }
};

}  // namespace Orv
