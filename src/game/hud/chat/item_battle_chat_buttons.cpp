/*
 * Turns a press on a ready phrase into a Button event and lets the panel of phrases remove itself
 * after closing. The panel looks up the phrase on the pressed child, which posts its own kind and
 * text through the page manager.
 */
#include "game/hud/chat/item_battle_chat_buttons.h"

#include "engine/assets/fields.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

void ItemChatBattle::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("chatByttonName", m_kind);
    fields.Optional("testMessage", m_text);
}

void ItemChatBattle::Post() const {
    m_pages->Event(KelEvent::Button, PackEvent(BattleChatPhrase{.kind = m_kind, .text = m_text}));
}

void ItemBattleChatButtons::OnChildMouseDown(const KelViewEventArgs& e) {
    if (const auto* phrase = e.controller->GetComponent<ItemChatBattle>()) phrase->Post();
}

void ItemBattleChatButtons::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Only the panel's own Close ends it; any other completed animation leaves it alive.
    if (&controller == this && e == KelAnimationEvent::Close) View().Kill();
}

void ItemBattleChatButtons::PlayOnChildren(KelAnimationEvent e) const {
    for (const auto& child : Children()) child->View().PlayAnimation(e);
}

}  // namespace Orv
