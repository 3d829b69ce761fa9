#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Orv {

/// Tells what a hit on each of a soldier's colliders is worth.
class IDamageZoneController : public virtual Object {
public:
    /// Until this is called no collider is known.
    virtual void Init() = 0;
    /// 1 for an unknown collider, and with an error for none.
    virtual float GetCoefficient(const Collider* collider) const = 0;
    virtual CritZoneType GetDamageZone(const Collider* collider) const = 0;
    virtual std::vector<Handle<Collider>> GetColliders() const = 0;
};

}  // namespace Orv
