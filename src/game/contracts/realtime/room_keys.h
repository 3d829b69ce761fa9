#pragma once

namespace Orv {

/// The keys of a battle room's properties.
namespace RoomKey {

inline constexpr char kLevel[] = "lv";           ///< int: the matchmaking group.
inline constexpr char kMap[] = "mp";             ///< int: the map's server id.
inline constexpr char kGameMode[] = "gm";        ///< int.
inline constexpr char kRealPlayers[] = "rp";     ///< int: always 0.
inline constexpr char kBotCount[] = "bcn";       ///< int.
inline constexpr char kCloseTime[] = "ct";       ///< int: seconds until the room closes.
inline constexpr char kClans[] = "cl";           ///< vector of int: the clan of each player who entered, or -1.
inline constexpr char kEntityId[] = "eid";       ///< int: always 1.
inline constexpr char kLastMaster[] = "lm";      ///< int: an actor number.
inline constexpr char kPreviousMaster[] = "pm";  ///< int: an actor number.
inline constexpr char kStage[] = "Stage";        ///< int.

inline constexpr char kBotSelectedUnits[] = "bsu";      ///< IntMap: bot id to unit id.
inline constexpr char kBotUsedUnitCounts[] = "buuc";    ///< IntMap: bot id to the length of its run in the next.
inline constexpr char kBotUsedUnits[] = "buu";          ///< vector of int.
inline constexpr char kBotConsumableCounts[] = "bscc";  ///< IntMap: bot id to the length of its run in the next.
inline constexpr char kBotConsumables[] = "bs\u0441";   ///< vector of int. The last letter is Cyrillic.

}  // namespace RoomKey

/// The keys of a player's properties, all of them ints.
namespace PlayerKey {

inline constexpr char kGraphicsMemory[] = "gram";    ///< Megabytes.
inline constexpr char kMemory[] = "ram";             ///< Megabytes.
inline constexpr char kDeviceType[] = "deviceType";  ///< 0 unknown, 1 handheld, 2 console, 3 desktop.
inline constexpr char kPing[] = "ping";              ///< Milliseconds.

}  // namespace PlayerKey

}  // namespace Orv
