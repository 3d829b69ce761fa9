#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Stands for "no player": the local actor number outside a room.
inline constexpr int kNoActor = -1;
/// Actor numbers stay below this, so a game may number things of its own from here.
inline constexpr int kActorLimit = 900;

/// Who gets an event or a remote call.
enum class Receivers : std::uint8_t { All, Others, Master, Listed };

/// How long an event is kept for players who join later.
enum class Caching : std::uint8_t { None, WhileSenderStays, WhileRoomLives };

/// Why a room could not be joined or created. `BeingOpened`: another player has just created a room of the same kind, which
/// will open for joiners once its master has set it up. `NoTicket`: the host lets in only players whom the game server vouches
/// for, and the client brought no ticket of theirs.
enum class EntryRefusal : std::uint8_t { UnknownRoom, Closed, Full, TooManyRooms, BeingOpened, NoTicket };

/// Service time is a wrapping count of milliseconds: this is `later - earlier`, right across the wrap.
constexpr std::int32_t MillisecondsBetween(std::int32_t earlier, std::int32_t later) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

}  // namespace Engine
