#pragma once

#include "game/hud/hud_controller.h"

namespace Orv {

/// Shows the damage of each hit on the own unit.
class WndBattleFeedbackHit final : public HudController {
public:
    void KelEventHandler(KelEvent e, const KelParams& param) override;
};

}  // namespace Orv
