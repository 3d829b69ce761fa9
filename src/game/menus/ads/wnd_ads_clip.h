#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IAdClip;

/// A full-screen video that counts down to its reward and can be skipped. It shows the clip that it is opened with, of any
/// provider.
class WndAdsClip final : public BKController {
private:
    void OnSetup(const KelParams& param) override;
    void OnFrame() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    IAdClip* m_clip = nullptr;  ///< A provider, which outlives the window.
};

}  // namespace Orv
