/*
 * A ticket is the holder's name, a dot and a keyed hash of the name; checking one computes the
 * hash again and compares, so nothing has to be stored for the tickets issued.
 */
#include "engine/rooms/room_ticket.h"

#include "engine/core/crypto.h"

namespace Engine {
namespace {

/// Keeps a ticket from being any other signed text of the same key.
constexpr std::string_view kPurpose = "room ticket:";

std::string Seal(std::string_view key, std::string_view holder) {
    std::string text(kPurpose);
    text += holder;
    return HmacSha512Hex(key, text);
}

}  // namespace

std::string IssueRoomTicket(std::string_view key, std::string_view holder) {
    return std::string(holder) + "." + Seal(key, holder);
}

std::optional<std::string> RoomTicketHolder(std::string_view key, std::string_view ticket) {
    // The hash is in hexadecimal and has no dot, so the last dot ends the name even for a holder
    // such as `a.b`.
    const std::size_t mark = ticket.rfind('.');
    if (key.empty() || mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view holder = ticket.substr(0, mark);
    if (!SecretsEqual(ticket.substr(mark + 1), Seal(key, holder))) return std::nullopt;
    return std::string(holder);
}

}  // namespace Engine
