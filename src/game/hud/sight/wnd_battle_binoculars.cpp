/*
 * Animates a frame and a touch button in step with the camera's zoom, and turns a press of the
 * button into a zoom key event for the pages. The press itself changes nothing here: the views
 * move only when a CameraStateSwitched event arrives.
 */
#include "game/hud/sight/wnd_battle_binoculars.h"

#include "engine/assets/fields.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

const Vec2 kButtonPlace{-106, 520};             ///< Canvas units.
const Vec2 kAlternativeButtonPlace{-200, 250};  ///< Canvas units.

}  // namespace

void WndBattleBinoculars::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelFrame", m_panelFrame);
    fields.Required("buttonBinocularView", m_button);
}

void WndBattleBinoculars::Init() {
    // The button goes first, so PlaceButton and OnChangeZoomState must both test its handle before
    // they use it.
    if (!m_input->IsMobile()) m_button->Kill();
    PlaceBelowCenterWindow();
    PlaceButton();
}

void WndBattleBinoculars::PlaceButton() const {
    if (m_button) m_button->Rect().SetAnchoredPosition(m_options->AlterMobileControl() ? kAlternativeButtonPlace : kButtonPlace);
}

void WndBattleBinoculars::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::CameraStateSwitched) OnChangeZoomState(param.Bool());
    // The event serves every setting, so the button moves only when its own option is the one that
    // changed.
    if (e == KelEvent::SettingsChanged &&
        SettingChange::FromValues(param.GetParam()).setting == GameSettingsParameter::AlterMobileControl)
        PlaceButton();
}

void WndBattleBinoculars::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && e.Index() == 0)
        m_pages->Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::Zoom}));
}

void WndBattleBinoculars::OnChangeZoomState(bool isZoomed) const {
    if (isZoomed) m_panelFrame->Enable();
    for (const auto& view : {m_panelFrame, m_button}) {
        if (view) view->PlayAnimation(isZoomed ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
    }
}

void WndBattleBinoculars::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // The button plays Custom2 as well, so the comparison keeps the end of its animation from
    // acting on the frame.
    if (e == KelAnimationEvent::Custom2 && m_panelFrame == &controller.View()) m_panelFrame->Enable(true);
}

}  // namespace Orv
