#pragma once

#include <optional>
#include <string>

#include "engine/rooms/room.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A game server that the player picked, as the pick window tells it with `KelEvent::TamricServerPicked` and the bus
/// relays it as `Message::ServerPicked`.
struct ServerPickedMessage {
    int index = -1;  ///< The server's place in the list; -1 is none.
};

/// A room region that the player picked, as the pick window tells it with `KelEvent::PhotonServerPicked`.
struct PhotonServerPickedMessage {
    std::optional<Region> region;  ///< Boxed.
};

/// The game server that the list approved, as `Message::ServerApproved` carries it to the requests.
struct ServerApprovedMessage {
    std::string url;
};

}  // namespace Orv
