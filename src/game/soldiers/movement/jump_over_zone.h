#pragma once

#include "engine/physics/collider.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// An obstacle that can be vaulted, as seen from the side on which a soldier came up to it.
class JumpOverZone {
public:
    JumpOverZone(CapsuleCollider& zone, const Engine::Collider& character);

    CapsuleCollider& Collider() const { return *m_collider; }
    /// From the obstacle towards the soldier; zero for a capsule that stands upright.
    Vec3 Normal() const { return m_normal; }

private:
    void ApplyNormal(const CapsuleCollider& zone, const Engine::Collider& character);

    Handle<CapsuleCollider> m_collider;
    Vec3 m_normal{0};
};

}  // namespace Orv
