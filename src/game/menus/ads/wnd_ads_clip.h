#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IAdsMorvid;

/// Our own video: a full-screen clip that counts down to its reward and can be skipped.
class WndAdsClip final : public BKController {
public:
    void Inject(Container& services) override;

private:
    void OnFrame() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    IAdsMorvid* m_clips = nullptr;
};

}  // namespace Orv
