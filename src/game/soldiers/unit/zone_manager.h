#pragma once

#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Tells when the character beside it comes up to an obstacle that can be vaulted, and when it leaves one.
class ZoneManager final : public Component {
public:
    static constexpr std::string_view kJumpOverTag = "tank";

    Signal<CapsuleCollider&> JumpOverZoneEntered;
    Signal<> JumpOverZoneExited;

private:
    void OnTriggerEntered(Collider& other) override {
        auto* capsule = dynamic_cast<CapsuleCollider*>(&other);
        if (capsule && other.Owner().Tag() == kJumpOverTag) JumpOverZoneEntered.Emit(*capsule);
    }

    void OnTriggerExited(Collider& other) override {
        if (other.Owner().Tag() == kJumpOverTag) JumpOverZoneExited.Emit();
    }
};

}  // namespace Orv
