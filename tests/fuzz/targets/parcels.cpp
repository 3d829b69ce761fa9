/*
 * Joins parcels into one string and splits such a string again, each with a head of three bytes.
 */
#include "fuzz/targets/parcels.h"

namespace Fuzzing {

using namespace Engine;

std::string Pack(const std::vector<Parcel>& parcels) {
    ByteWriter writer;
    for (const auto& [label, content] : parcels) {
        writer.Write<std::uint8_t>(label);
        // The length has 16 bits, so content may hold at most 65535 bytes.
        writer.Write<std::uint16_t>(static_cast<std::uint16_t>(content.size()));
        writer.WriteBytes(content);
    }
    return std::string(AsText(writer.Data()));
}

std::vector<Parcel> Unpack(std::string_view input) {
    constexpr std::size_t kHeadBytes = 3;
    std::vector<Parcel> parcels;
    // One or two bytes left over cannot hold a head and are ignored, so any input unpacks.
    for (ByteReader reader(AsBytes(input)); reader.Remaining() >= kHeadBytes;) {
        const auto label = reader.Read<std::uint8_t>();
        const std::size_t claimed = reader.Read<std::uint16_t>();
        const ByteSpan content = reader.ReadBytes(std::min(claimed, reader.Remaining()));
        parcels.push_back({label, {content.begin(), content.end()}});
    }
    return parcels;
}

}  // namespace Fuzzing
