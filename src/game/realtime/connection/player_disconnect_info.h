#pragma once

#include "engine/core/bytes.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A player who has dropped out and may come back. It travels big-endian.
struct PlayerDisconnectInfo {
    static constexpr std::uint8_t kTypeCode = 73;

    Bytes Serialize() const;
    static PlayerDisconnectInfo Deserialize(ByteSpan bytes);

    int innerId = 0;
    float reconnectTill = 0;  ///< Service seconds.
    int teamId = 0;
};

}  // namespace Orv
