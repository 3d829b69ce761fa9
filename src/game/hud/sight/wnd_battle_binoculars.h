#pragma once

#include "game/hud/hud_controller.h"

namespace Orv {

/// The frame of the zoomed view and, on a touch device, its button.
class WndBattleBinoculars final : public HudController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void PlaceButton() const;
    void OnChangeZoomState(bool isZoomed) const;

    Handle<KelView> m_panelFrame;
    Handle<KelView> m_button;  ///< Gone on other devices.
};

}  // namespace Orv
