#include "game/contracts/bots/target_aimed_event.h"

#include "game/foundation/bus/message_fields.h"

namespace Orv {

EventInfo_U TargetAimedEvent::ToEventInfo() const {
    return EventInfo_U{aimerId, targetId, isOnEnemy, isWeaponReady};
}

std::optional<TargetAimedEvent> TargetAimedEvent::FromEventInfo(const EventInfo& info) {
    const auto* aimed = dynamic_cast<const EventInfo_U*>(&info);
    if (!aimed || aimed->Length() < 4) return std::nullopt;
    return Unpack<TargetAimedEvent>(Parameters(aimed->objects));
}

}  // namespace Orv
