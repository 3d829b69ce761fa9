/*
 * Turns a server record into a notification with its buttons, and carries out a press on one of
 * them. The object starts without a picture and counts as loaded once `SetSprite` has been called,
 * which is what the mail box waits for before queueing it.
 */
#include "game/social/mail/ui_notification.h"

#include "game/server_link/http/manager.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {

ActionButton ActionButton::Create(const Json& record) {
    const auto type = ExtractOrDefault(record, "button", ActionButtonType::None);
    KelDebug::Log(KelDebug::Source::Temp, "BUTTON {0} {1}", record.Contains("button"), type);
    return {type, "UI_" + EnumName(type), ExtractOrDefault(record["action"], "value", "")};
}

void ActionButton::Apply() const {
    if (type == ActionButtonType::Proceed) Http::Manager::OpenDirectURL(url);
}

UINotification::UINotification(int id, const Json& record)
    : m_id(id),
      m_title(ExtractOrDefault(record, "header", "")),
      m_message(ExtractOrDefault(record, "text", "")),
      m_imageUri(ExtractOrDefault(record, "imageUri", "")) {
    for (const Json& button : record["buttons"].Items()) m_buttons.push_back(ActionButton::Create(button));
    // The default button has type `None` and an empty title, so index 0 is valid for every
    // notification.
    if (m_buttons.empty()) m_buttons.emplace_back();
}

void UINotification::SetSprite(SharedSprite sprite) {
    m_sprite = std::move(sprite);
    // Set for an empty sprite too; otherwise a failed download would keep the mail box waiting.
    m_isLoaded = true;
}

std::vector<std::string> UINotification::Buttons() const {
    std::vector<std::string> titles;
    titles.reserve(m_buttons.size());
    for (const ActionButton& button : m_buttons) titles.push_back(button.title);
    return titles;
}

ActionButtonType UINotification::Button(int index) const {
    if (index < 0 || index >= std::ssize(m_buttons)) {
        Log::Error("Cant click to not exists button: {} from {}", index, m_buttons.size());
        return ActionButtonType::None;
    }
    // Pressing has a side effect: for `Proceed` each call opens the page again.
    m_buttons[index].Apply();
    return m_buttons[index].type;
}

std::string UINotification::ToString() const {
    return fmt::format("ID: {}; Title: {}; Message: {}; ImageUri: {}!", m_id, m_title, m_message, m_imageUri);
}

}  // namespace Orv
