/*
 * Yields a record only from an `EventInfo_U` with at least four values; the length is checked
 * before unpacking.
 */
#include "game/contracts/bots/target_aimed_event.h"

namespace Orv {

std::optional<TargetAimedEvent> TargetAimedEvent::FromEventInfo(const EventInfo& info) {
    const auto* aimed = dynamic_cast<const EventInfo_U*>(&info);
    if (!aimed || aimed->Length() < 4) return std::nullopt;
    return FromPayload<TargetAimedEvent>(*aimed);
}

}  // namespace Orv
