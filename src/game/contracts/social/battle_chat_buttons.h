#pragma once

#include <optional>
#include <string>

#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/social/chat_message.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A phrase of the battle chat's buttons, as `KelEvent::Button` and then `Message::Button` carry it: the battle chat sends
/// its text, and the crew's voice says its line.
struct BattleChatPhrase {
    ButtonKey key = ButtonKey::Chat;
    ButtonMode mode = ButtonMode::Up;
    VoiceEventKey voice = VoiceEventKey::ChatCommandBattle;
    ChatMessage kind = ChatMessage::None;
    std::string text;
};

/// The chat input's cue for the crew's voice, as `Message::ChatMessage` carries it beside the chat's lines.
struct BattleChatVoiceCue {
    ButtonKey key{};  ///< `BattleChat` for a cue; a line names no key.
    VoiceEventKey voice = VoiceEventKey::ChatCommandBattle;
};

/// A player's mark on the minimap, as `Message::Button` carries it for the battle chat to pass on. Nothing of ours sends
/// one yet; the key that enlarges the minimap has the same name and no position.
struct MiniMapMarkPress {
    ButtonKey key = ButtonKey::MiniMap;
    std::optional<Vec2> position;  ///< On the minimap.
    std::string text;              ///< The key of the mark's text.
    std::string addition;          ///< What follows the mark's text.
};

}  // namespace Orv
