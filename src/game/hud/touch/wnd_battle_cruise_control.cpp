/*
 * Sends a press of the button to the page manager as a CruiseControl key, and shows the state that
 * comes back as an event; the press itself does not change m_isCruising. On mobile input the child
 * button is placed and animated, otherwise the window's own view plays the animations. On the
 * tutorial map Init kills the button instead of setting it up.
 */
#include "game/hud/touch/wnd_battle_cruise_control.h"

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kButtonX = 107;
constexpr float kButtonY = 552;
constexpr float kAlternativeButtonY = 485;

}  // namespace

void WndBattleCruiseControl::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_sceneManager);
}

void WndBattleCruiseControl::Init() {
    EnableEvents();
    // Child 0 must exist by now, as its view is used as the button without a test.
    m_button = GetChild(0)->View();
    if (m_sceneManager->CurrentMap()->MapType() == MapType::Tutorial) {
        m_button->Kill();
        EnableWidget("Back", false);
    } else {
        if (m_input->IsMobile()) {
            PlaceButton(kButtonX);
            m_button->EnableWidget("Image");
            EnableWidget("Back", false);
        }
        // Comes after m_button is set, because OnChangeState plays no animation without it.
        SetUnit();
    }
    PlaceBelowCenterWindow();
}

void WndBattleCruiseControl::PlaceButton(float x) const {
    m_button->Rect().SetAnchoredPosition({x, m_options->AlterMobileControl() ? kAlternativeButtonY : kButtonY});
}

void WndBattleCruiseControl::SetUnit() {
    const IUnitBehaviour* unit = OwnUnit();
    // The exchange stores the new player id while comparing it with the old one: going from -1 to
    // 7 switches cruising off, and 7 again does nothing. Without a unit the old id stays, so a
    // next unit with the same id causes no reset.
    if (unit && std::exchange(m_unitId, unit->PlayerID()) != unit->PlayerID()) OnChangeState(false);
}

void WndBattleCruiseControl::OnChangeState(bool isCruising) {
    m_isCruising = isCruising;
    // The state is stored before this test, so IsCruising is right even with no button to animate.
    if (!m_button) return;
    (m_input->IsMobile() ? *m_button : View())
        .PlayAnimation(isCruising ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
}

void WndBattleCruiseControl::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && e.Index() == 0)
        m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::CruiseControl, .mode = ButtonMode::Down}));
}

void WndBattleCruiseControl::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::CruiseControleStateChanged) OnChangeState(UnpackEvent<CruiseControlStateMessage>(param).isOn);
    if (e != KelEvent::SettingsChanged || !m_button) return;
    // The setting changes only the height, so the button's present x is passed back in. With the
    // setting on, y becomes 485, and with it off, 552.
    if (SettingChange::FromValues(param.GetParam()).setting == GameSettingsParameter::AlterMobileControl)
        PlaceButton(m_button->Rect().AnchoredPosition().x);
}

}  // namespace Orv
