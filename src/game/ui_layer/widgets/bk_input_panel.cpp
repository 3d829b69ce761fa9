/*
 * Runs the line where a player types chat messages, with its send button and an optional sticker
 * button. Setup hands it a chat and a tab, from which it decides whether typing is possible and
 * how long the sticker button must still wait. Text from the button or from submitting the field
 * goes through OutgoingMessage, which filters it and sends it by the battle or the ordinary route.
 * Sent stickers come back as OutgoingChatMessage events from the sticker window and start a pause
 * that all panels share by tab.
 */
#include "game/ui_layer/widgets/bk_input_panel.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/social/chat/battle_chat_request.h"
#include "game/social/chat/chat_line_request.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/outgoing_chat_event.h"
#include "game/ui_layer/widgets/smile_group_setup.h"

namespace Orv {
namespace {

// Opacity of the panel while its clan chat reports an error.
constexpr float kUnusableAlpha = 0.2f;

/// A channel's pause between two stickers, in real seconds.
struct StickerPause {
    float length = 0;
    // On the clock of Time::Real(). The initial 0 lies in the past, so no pause is running.
    double endsAt = 0;
};

/// Shared by every panel, for the whole run.
struct StickerPauses {
    // Lengths in seconds. A tab without an entry has no pause: ShowStickerCooldown enables its
    // button at once.
    OrderedMap<ChatTab, StickerPause> byTab{
        {ChatTab::Country, {120}}, {ChatTab::Clan, {30}}, {ChatTab::Private, {60}}, {ChatTab::Friends, {60}}};
};

}  // namespace

void BKInputPanel::Inject(Container& services) {
    BKInput::Inject(services);
    m_world = &services.Get<World>();
}

void BKInputPanel::Describe(Fields& fields) {
    BKInput::Describe(fields);
    fields.Optional("buttonSmile", m_buttonSmile);
    fields.Required("buttonSend", m_buttonSend);
    fields.Required("darkSprite", m_darkSprite);
    fields.Required("window", m_window);
    fields.Optional("dataKey", m_dataKey);
    fields.Optional("windowSends", m_windowSends);
}

void BKInputPanel::Init() {
    BKInput::Init();
    EnableEvents();
    Field().valueChanged.Subscribe(*this, [this](const std::string& text) { BlockAndroidSmile(text); });
    Field().submitted.Subscribe(*this, [this](const std::string& text) {
        // A disabled send button also stops submitting from the field, so the pause after a battle
        // message cannot be passed by with the keyboard.
        if (!m_windowSends && m_buttonSend->View().IsEnabled()) OutgoingMessage(text);
    });
}

void BKInputPanel::OnSetup(const KelParams& param) {
    // A setup without a chat or tab returns early and leaves the previous chat and tab in place.
    const auto setup = UnpackEvent<ChatInputSetup>(param);
    if (!setup.chat) return Log::Error("Чат не найден");
    if (setup.tab == ChatTab::Unspecified) return Log::Error("Вкладка не найдена");
    m_currentPanel = setup.chat;
    m_currentTab = setup.tab;
    ViewInputAnyType();
}

void BKInputPanel::ViewInputAnyType() {
    // An error blocks the panel on the clan tab alone. On other tabs typing stays possible, and
    // OutgoingMessage shows the error when the player tries to send.
    const bool isUsable = m_currentPanel->ErrorMessage().empty() || m_currentTab != ChatTab::Clan;
    const Vec4 alpha(isUsable ? 1 : kUnusableAlpha, 0, 0, 0);
    View().SetAnimationValue(KelAnimationEvent::Actuate, 0, alpha);
    if (View().IsOpened()) {
        View().EnableIf(isUsable);
    } else if (!isUsable) {
        // A panel that is not open yet would fade in to full opacity, so the end of its opening
        // animation is dimmed too, and it starts disabled.
        View().SetAnimationValue(KelAnimationEvent::Open, 0, alpha);
        View().disableOnStart = true;
    }
    Field().SetIsInteractable(isUsable);
    if (isUsable) Field().Select();
    if (!m_buttonSmile) return;
    m_buttonSmile->CanvasGroup().SetTakesPointer(isUsable);
    if (isUsable) ShowStickerCooldown();
}

void BKInputPanel::ShowStickerCooldown() {
    // The tween of the tab shown before would otherwise go on writing its fill over this one.
    TweenService().Kill(m_currentTween);
    const StickerPause pause = m_world->Get<StickerPauses>().byTab.ValueOr(m_currentTab, {});
    const auto left = static_cast<float>(pause.endsAt - Time::Real());
    // With 12 seconds left of the clan's 30, the dark sprite starts at 0.4 and empties in 12
    // seconds. The division is reached just while a pause runs, and then length is not zero.
    if (left > 0) return CoolDownButton(*m_buttonSmile, left, left / pause.length);
    m_buttonSmile->View().Enable();
    m_darkSprite->SetFillAmount(0);
}

// Clears the whole field if its text begins with such a character. U+1F600 is F0 9F 98 80: the
// first byte matches, and 9F masked with F0 leaves 90.
void BKInputPanel::BlockAndroidSmile(const std::string& text) const {
    // In UTF-8, U+10000 to U+1FFFF begin with F0 and a byte from 90 to 9F.
    if (text.size() > 1 && text[0] == '\xF0' && (text[1] & 0xF0) == 0x90) Field().SetContent("");
}

void BKInputPanel::OnChildClick(const KelViewEventArgs& e) {
    KelDebug::Log(KelDebug::Source::Temp, "click {0}", e.Index());
    // With m_windowSends set, the window does the sending, and the panel ignores both its button
    // and submission.
    if (e.Index() == kSendButton && !m_windowSends) OutgoingMessage(Field().Content());
    if (e.Index() == kSmileButton && m_buttonSmile && m_buttonSmile->View().IsEnabled()) {
        m_pages->Event(KelEvent::LayoutRequest,
                       LayoutEventOf(LayoutRequestEvent{.window = KelWindow::SmileGroup, .isImmediate = true},
                                     SmileGroupSetup{.tab = m_currentTab, .dataKey = m_dataKey, .opener = m_window}));
    }
}

void BKInputPanel::OutgoingMessage(std::string text) {
    // Compared with the last line that was really sent, since m_lastSended is set at the very end.
    // A line refused below can be tried again.
    if (text.empty() || text == m_lastSended) return KelDebug::Log(KelDebug::Source::Temp, "EMPTY MESSAGE OR DUPLICATE IGNORED");
    const bool isBattle = m_window == KelWindow::BattleChat;
    if (!isBattle && m_currentPanel && !m_currentPanel->ErrorMessage().empty()) {
        // Returns before the field is cleared, so the player keeps the text.
        return m_pages->Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                                .title = "UI_MB_Chat_Title",
                                                                                .text = m_currentPanel->ErrorMessage(),
                                                                                .accept = "UI_OK"}));
    }
    m_tools->PlaySound(sound);
    // The text was taken by value, so clearing the field does not touch the copy that is sent
    // below.
    Field().SetContent("");
    // A line that names a picture would be shown as a sticker.
    if (m_tools->HasSprite(text)) return;

    if (isBattle) {
        // Disabling the button holds back the next message for kBattleCooldown seconds.
        CoolDownButton(*m_buttonSend, kBattleCooldown);
        m_input->Event(Message::DataRequest, Pack(BattleChatRequest{.text = text}));
        m_input->Event(Message::ChatMessage, Pack(BattleChatVoiceCue{.key = ButtonKey::BattleChat}));
    } else {
        // Names this panel's window as the sender, which lets KelEventHandler tell a typed line
        // from a sticker.
        m_pages->Event(KelEvent::OutgoingChatMessage, PackEvent(OutgoingChatEvent{.from = m_window}));
        m_tools->DataRequest(Pack(ChatLineRequest{.key = m_dataKey, .tab = m_currentTab, .text = text}));
    }
    // Moved from last, after the requests above have used the text.
    m_lastSended = std::move(text);
    Field().Select();
}

void BKInputPanel::KelEventHandler(KelEvent e, const KelParams& param) {
    BKInput::KelEventHandler(e, param);
    if (e != KelEvent::OutgoingChatMessage) return;
    const KelWindow from = UnpackEvent<OutgoingChatEvent>(param).from;
    // An event from the sticker window means that a sticker went out. Typed lines from the chat or
    // platoon window start no pause.
    if (from == KelWindow::SmileGroup) return OnStickerSent();
    if (from != KelWindow::Chat && from != KelWindow::Platoon) Log::Error("{}: Не верный ключ", from);
}

void BKInputPanel::OnStickerSent() {
    StickerPause* pause = m_world->Get<StickerPauses>().byTab.Find(m_currentTab);
    if (!pause) return Log::Error("Не содержит вкладку: {}", m_currentTab);
    // The end is stored in the shared table, so a panel that is set up later for the same tab
    // shows the time that remains.
    pause->endsAt = Time::Real() + pause->length;
    if (m_buttonSmile) CoolDownButton(*m_buttonSmile, pause->length);
}

// Disables the button and lets the dark sprite drain from startFill to 0 in the given seconds,
// then enables it again. Both buttons use the same sprite and the same m_currentTween, which
// ShowStickerCooldown kills when the tab changes.
void BKInputPanel::CoolDownButton(KelController& button, float seconds, float startFill) {
    button.View().Disable();
    m_darkSprite->SetFillAmount(startFill);
    ITweenAnimation& tweens = TweenService();
    m_currentTween = AddTween(tweens.To<float>([startFill] { return startFill; },
                                               [this](float left) { m_darkSprite->SetFillAmount(left); }, 0, seconds));
    tweens.SetEase(m_currentTween, TweenEase::OutSine);
    // The button is held by reference, so it must live until the tween completes or is killed.
    tweens.OnComplete(m_currentTween, [&button] { button.View().Enable(); });
}

}  // namespace Orv
