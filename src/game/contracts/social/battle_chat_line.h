#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "game/contracts/social/chat_message.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

class IUnitBehaviour;

/// A line of a battle's chat or log, or a player's mark on the minimap: what the battle chat hands to the screens, and the
/// bus carries as `Message::ChatMessage`.
struct BattleChatLine {
    std::string nick;  ///< Who wrote or did it, with the player's id after a separator.
    std::string icon;  ///< The writer's icon; for a line without text, the key of the text to show.
    std::string text;
    int team = -1;                ///< The writer's team.
    Handle<IUnitBehaviour> unit;  ///< The writer's unit, for a typed line or a mark.
    ChatMessage kind = ChatMessage::None;
    bool isOwnTeam = false;        ///< The writer plays on the local player's team.
    int universalId = -1;          ///< The weapon or cause that the log shows; none on a mark.
    std::optional<Vec2> position;  ///< Where on the minimap a mark points.

    /// A mark carries no weapon, and an absent team or weapon reads as -1.
    static constexpr bool kAbsentKeepsInitializer = true;

    /// The bag, in the order that the bus's readers expect; a mark keeps the order that it has always had, which reads as
    /// the fields read, and no weapon. Read it with `Unpack`.
    Parameters ToParameters() const;
};

}  // namespace Orv
