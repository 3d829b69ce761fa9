#include "game/contracts/bots/target_aimed_event.h"

#include "game/foundation/bus/parameters.h"

namespace Orv {

EventInfo_U TargetAimedEvent::ToEventInfo() const {
    return EventInfo_U{aimerId, targetId, isOnEnemy, isWeaponReady};
}

std::optional<TargetAimedEvent> TargetAimedEvent::FromEventInfo(const EventInfo& info) {
    const auto* aimed = dynamic_cast<const EventInfo_U*>(&info);
    if (!aimed || aimed->Length() < 4) return std::nullopt;
    const Parameters values(aimed->objects);
    return TargetAimedEvent{.aimerId = values.Get<int>(0),
                            .targetId = values.Get<int>(1),
                            .isOnEnemy = values.Get<bool>(0),
                            .isWeaponReady = values.Get<bool>(1)};
}

}  // namespace Orv
