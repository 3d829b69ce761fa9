/*
 * Writes a country's player count as a fixed ten-byte record and reads it back, the count first
 * and the name after it.
 */
#include "game/contracts/realtime/room_country_info.h"

#include "game/foundation/prelude.h"

namespace Orv {

std::string RoomCountryInfo::ToString() const {
    return Format("RoomCountryInfo (country='{0}', players={1})", countryName, players);
}

Bytes RoomCountryInfo::Serialize() const {
    constexpr std::size_t kLongestName = 2;
    constexpr std::size_t kSize = 10;
    // The count is big-endian, and the name's length little-endian.
    ByteWriter name(ByteOrder::little);
    name.WriteString(countryName.substr(0, kLongestName));
    ByteWriter record(ByteOrder::big);
    record.Write<std::int32_t>(players);
    record.WriteBytes(name.Data());
    Bytes bytes = record.Take();
    // A shorter name still fills the whole record.
    bytes.resize(kSize);
    return bytes;
}

RoomCountryInfo RoomCountryInfo::Deserialize(ByteSpan bytes) {
    const int players = ByteReader(bytes, ByteOrder::big).Read<std::int32_t>();
    // A second reader starts past the four bytes of the count, because the name's length has
    // another byte order.
    return {ByteReader(bytes.subspan(sizeof(std::int32_t))).ReadString(), players};
}

}  // namespace Orv
