#pragma once

#include "game/foundation/events/dispatcher.h"

namespace Orv {

/// Who may raise an event that comes from another player of the room.
enum class RightfulSender {
    AttackerOwner,  ///< The client that runs the payload's attacker: the player himself, or the master for a bot.
    VictimOwner,    ///< The client that runs the payload's victim.
    Master,         ///< The master client.
};

/// One row of the table below.
struct SenderRule {
    EventId id;
    RightfulSender sender;
};

/// The one table of who may send what. An event that is not listed may come from any player of the room; one that comes from
/// anybody else is dropped with a warning. A device that sends events of its own adds its rows here.
inline constexpr SenderRule kSenderRules[] = {
    {EventId::ShellHit, RightfulSender::AttackerOwner},
    {EventId::UnitTakesDamage, RightfulSender::VictimOwner},
    {EventId::UnitKilled, RightfulSender::VictimOwner},
};

/// Whether `sender` may have raised this event, by the table.
bool IsRightfulSender(EventId id, const EventInfo& info, int sender);

/// Has the dispatcher check every event from the room against the table.
void CheckSendersOfEvents();

}  // namespace Orv
