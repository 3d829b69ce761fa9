/*
 * Opens and closes the panel of phrases in battle, and with it switches unit control, the cursor
 * and a shared opened flag. Keys and clicks lead to ShowHideButtons, apart from the buttons for
 * typing and sending.
 */
#include "game/hud/chat/wnd_battle_chat.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/image.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr int kTypeButton = 6;
constexpr float kCaptureDelay = 0.2f;  ///< Seconds.

}  // namespace

void WndBattleChat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("InputCount", m_inputPanel);
    fields.Required("darkSend", m_darkSend);
}

void WndBattleChat::Inject(Container& services) {
    BKController::Inject(services);
    m_statics = &services.Get<WindowStatics>();
}

void WndBattleChat::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::Input) return;
    const ButtonKey key = UnpackEvent<ScreenKeyMessage>(param).key;
    // Esc only closes, while the chat key both opens and closes. The chat key is ignored while the
    // input panel is enabled, so typing it there does not close the chat.
    if ((key == ButtonKey::Esc && Opened()) || (key == ButtonKey::BattleChat && !m_inputPanel->View().IsEnabled()))
        ShowHideButtons();
}

void WndBattleChat::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case kTypeButton: return ToggleInput();
    case BKInputPanel::kSendButton: return ShowSendCooldown();
    default: return ShowHideButtons();
    }
}

void WndBattleChat::ShowHideButtons() {
    if (Opened()) {
        m_inputPanel->View().Disable();
        // The member is emptied before Close runs; the panel removes itself once its close
        // animation has completed.
        std::exchange(m_buttonsParent, {})->View().Close();
    } else {
        m_tools->PlaySound(sound);
        m_buttonsParent = AddChild(KelItem::BattleChatButtons);
        m_buttonsParent->Owner().SetSiblingIndex(0);
        BringToFront();
        // The index is read after BringToFront, which can change it.
        m_pages->SetWindowSiblingIndex(KelWindow::BattleCenter, Owner().SiblingIndex() - 1);
    }
    m_statics->isBattleChatOpened = Opened();
    // Else a click on a phrase would also be a shot.
    ui->Event(Message::BattleUnitControl, {!Opened()});
    // The cursor is enabled at once on opening, but disabled only 0.2 seconds after closing.
    m_pages->Event(KelEvent::EnableCursor, {Opened()}, Opened() ? 0 : kCaptureDelay);
}

void WndBattleChat::ToggleInput() const {
    KelView& panel = m_inputPanel->View();
    panel.EnableIf(!panel.IsEnabled());
    // Tested again after the switch, so the field is selected only when the panel has just been
    // shown.
    if (panel.IsEnabled()) m_inputPanel->Field().Select();
}

void WndBattleChat::ShowSendCooldown() {
    m_darkSend->Owner().SetActive(true);
    m_darkSend->SetFillAmount(1);
    // The fill runs from 1 down to 0 over the cooldown.
    AddTween(TweenService().To<float>([] { return 1.0f; }, [this](float left) { m_darkSend->SetFillAmount(left); }, 0,
                                      BKInputPanel::kBattleCooldown));
}

// Drops the panel without closing it, and clears the shared flag only if there was a panel. Unit
// control and the cursor are left as they are.
void WndBattleChat::Forget() {
    if (std::exchange(m_buttonsParent, {})) m_statics->isBattleChatOpened = false;
}

}  // namespace Orv
