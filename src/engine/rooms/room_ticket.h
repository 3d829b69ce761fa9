#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What lets a player into the rooms of a host that asks for it: the holder's name, vouched for by the game server under a
/// key that only the server and its room host share.
std::string IssueRoomTicket(std::string_view key, std::string_view holder);
/// The holder of a ticket issued under `key`; nothing for a ticket that was not.
std::optional<std::string> RoomTicketHolder(std::string_view key, std::string_view ticket);

}  // namespace Engine
