/*
 * Writes and reads the same three fields in the same order, so both methods must change together.
 */
#include "game/realtime/connection/player_disconnect_info.h"

namespace Orv {

Bytes PlayerDisconnectInfo::Serialize() const {
    ByteWriter writer(ByteOrder::big);
    writer.Write<std::int32_t>(innerId);
    writer.Write<float>(reconnectTill);
    writer.Write<std::int32_t>(teamId);
    return writer.Take();
}

PlayerDisconnectInfo PlayerDisconnectInfo::Deserialize(ByteSpan bytes) {
    ByteReader reader(bytes, ByteOrder::big);
    // Braces evaluate the reads left to right, in the order of writing.
    return {reader.Read<std::int32_t>(), reader.Read<float>(), reader.Read<std::int32_t>()};
}

}  // namespace Orv
