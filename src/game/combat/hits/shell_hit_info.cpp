/*
 * Writes a summed hit as big-endian bytes, reads it back, and takes a hit out of an event's
 * payload. The body holds neither names nor lengths, so Serialize and Deserialize must agree on
 * the order and width of the fields.
 */
#include "game/combat/hits/shell_hit_info.h"

#include "game/combat/hits/shell_hit_event.h"
#include "game/foundation/events/event_info.h"

namespace Orv {

namespace {

void WriteVector(ByteWriter& writer, const Vec3& vector) {
    for (float component : {vector.x, vector.y, vector.z}) writer.Write<float>(component);
}

Vec3 ReadVector(ByteReader& reader) {
    // Braces evaluate left to right, so x, y and z are read in the order written; a call's
    // arguments would not promise that.
    return {reader.Read<float>(), reader.Read<float>(), reader.Read<float>()};
}

}  // namespace

Bytes ShellHitInfo::Serialize() const {
    ByteWriter writer(ByteOrder::big);
    for (int number : {victimId, attackerId, damage}) writer.Write<std::int32_t>(number);
    writer.Write<ShellType>(shellType);
    writer.Write<CritZoneType>(hitDamageZone);
    WriteVector(writer, lastHitPosition);
    WriteVector(writer, lastHitDirection);
    writer.Write<std::int32_t>(universalID);
    writer.Write<std::int32_t>(ammoID);
    return writer.Take();
}

ShellHitInfo ShellHitInfo::Deserialize(ByteSpan bytes) {
    ByteReader reader(bytes, ByteOrder::big);
    return {.victimId = reader.Read<std::int32_t>(),
            .attackerId = reader.Read<std::int32_t>(),
            .damage = reader.Read<std::int32_t>(),
            .shellType = reader.Read<ShellType>(),
            .hitDamageZone = reader.Read<CritZoneType>(),
            .lastHitPosition = ReadVector(reader),
            .lastHitDirection = ReadVector(reader),
            .universalID = reader.Read<std::int32_t>(),
            .ammoID = reader.Read<std::int32_t>()};
}

std::optional<ShellHitInfo> ShellHitOf(const EventInfo& info) {
    const auto* items = dynamic_cast<const EventInfo_U*>(&info);
    // The pointer cast gives null for another kind of payload, which then counts as carrying no
    // hit.
    return items ? FromPayload<ShellHitEvent>(*items).hit : std::nullopt;
}

}  // namespace Orv
