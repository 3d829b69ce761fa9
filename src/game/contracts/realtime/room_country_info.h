#pragma once

#include <string>

#include "engine/core/bytes.h"

namespace Orv {

/// How many players a room has from one country. It travels in a `Box`, in ten bytes.
struct RoomCountryInfo {
    static constexpr std::uint8_t kTypeCode = 82;

    /// The room is open to all countries.
    bool IsShared() const { return countryName.empty(); }
    RoomCountryInfo WithPlayersAdded(int delta) const { return {countryName, players + delta}; }
    std::string ToString() const;

    /// Only the first two bytes of the name fit.
    Engine::Bytes Serialize() const;
    static RoomCountryInfo Deserialize(Engine::ByteSpan bytes);

    std::string countryName;
    int players = 0;
};

}  // namespace Orv
