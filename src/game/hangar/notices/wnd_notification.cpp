/*
 * Shows a server notice whose long message may run on from one text box into a second, and reports
 * which button was pressed. Init fills the texts and buttons and starts FitMessage, which needs a
 * laid-out first box to find how much of the message fits. The rest goes to the second box, whose
 * height then sets the height of the content. A click sends the answer first and hides the window
 * after it.
 */
#include "game/hangar/notices/wnd_notification.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/core/text.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/social/mail/notification_result_message.h"
#include "game/social/mail/ui_notification.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kContentPadding = 320;
const Vec2 kLoneAcceptPlace{-30, 80};  ///< Canvas units.

/// How many characters of the text lie wholly inside its box. The blanks at which the last of its lines wraps are not shown, so
/// the character at the break is the first of them.
int ShownCharacters(const Text& text) {
    const float height = text.Rect().Size().y;
    const std::string content = text.PlainContent();
    const auto length = static_cast<std::size_t>(TextLength(content));
    std::size_t shown = 0;
    for (const TextLine& line : text.Layout().Lines()) {
        if (line.top + line.height > height + 0.5f) break;
        shown = line.end;
        // Once the count reaches the end of the text there is no wrap, so its trailing blanks stay
        // counted. Otherwise the blanks at the wrap are taken off: for "one two three" with a line
        // end at 8, the count becomes 7.
        if (shown >= length) continue;
        while (shown > line.first && IsBlank(Substring(content, static_cast<int>(shown) - 1, 1))) --shown;
    }
    return static_cast<int>(shown);
}

}  // namespace

std::pair<std::string, std::string> SplitMessage(std::string_view message, int shownCharacters) {
    const int length = TextLength(message);
    // An empty second part tells FitMessage that the first box holds the whole message.
    if (shownCharacters >= length) return {std::string(message), {}};
    // The character at the break goes: where the line wrapped it is the blank between the two parts.
    return {Substring(message, 0, shownCharacters), Substring(message, shownCharacters + 1)};
}

void WndNotification::Describe(Fields& fields) {
    BKDissolveController::Describe(fields);
    fields.Required("main", m_main);
    fields.Required("buttonAccept", m_buttonAccept);
    fields.Required("buttonCancel", m_buttonCancel);
    fields.Required("contentRect", m_contentRect);
}

void WndNotification::OnSetup(const KelParams& param) {
    if (auto notification = UnpackEvent<NotificationSetup>(param).notification) m_content = std::move(notification);
}

void WndNotification::Init() {
    if (!m_content) return;
    m_main->SetWidget("Title", m_content->Title());
    if (m_content->Sprite()) m_main->SetWidget("Image", m_content->Sprite());
    const std::string message = m_localization->Localize(m_content->Message());
    m_main->SetWidget("Message1", message);
    // The full message goes into the first box before this, since the split is measured on the
    // laid-out text.
    Start(FitMessage(message));

    const std::vector<std::string> titles = m_content->Buttons();
    if (!titles.empty()) m_buttonAccept->SetWidget("Text", titles[0]);
    if (titles.size() >= 2) return m_buttonCancel->SetWidget("Text", titles[1]);
    // With fewer than two titles the accept button stands alone: it takes over Esc, while the
    // cancel button loses its hot keys and is scaled to nothing.
    m_buttonAccept->gamePadHotKeys.push_back(ButtonKey::Esc);
    m_buttonCancel->gamePadHotKeys.clear();
    m_buttonCancel->Owner().SetLocalScale(Vec3(0));
    m_buttonAccept->SetPositionSimple(kLoneAcceptPlace);
}

// The message is taken by value because the routine resumes after Init has returned and its local
// string is gone.
Routine WndNotification::FitMessage(std::string message) {
    co_await NextFrame();
    Rect().ForceLayout();
    KelWidget* first = m_main->GetWidget("Message1");
    if (first && first->TextComp()) {
        const auto [shown, rest] = SplitMessage(message, ShownCharacters(*first->TextComp()));
        if (!rest.empty()) {
            m_main->SetWidget("Message1", shown);
            m_main->SetWidget("Message2", rest);
        }
    }
    // A second frame and layout are needed because the second box may have just received its text,
    // and its preferred height is read next. A height of 200 makes the content 520 high.
    co_await NextFrame();
    Rect().ForceLayout();
    if (const KelWidget* second = m_main->GetWidget("Message2"); second && second->TextComp()) {
        m_contentRect->SetSizeDelta({m_contentRect->SizeDelta().x, second->TextComp()->PreferredHeight() + kContentPadding});
    }
}

void WndNotification::OnChildClick(const KelViewEventArgs& e) {
    if (!m_content || e.Item() != KelItem::Button) return;
    // A notice with at most one button accepts only index 0, so a press on the hidden cancel
    // button gives no answer.
    if (m_content->Buttons().size() <= 1 && e.Index() != kAccept) return;
    // The message carries a bare pointer, kept alive during the event by the window's own
    // m_content.
    m_pages->Event(KelEvent::NotificationResult,
                   PackEvent(NotificationResultMessage{.notification = m_content.get(), .answer = e.Index()}));
    m_pages->Hide({KelWindow::Notification});
}

}  // namespace Orv
