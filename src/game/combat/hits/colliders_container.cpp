/*
 * Maps colliders to their owners and looks them up.
 */
#include "game/combat/hits/colliders_container.h"

namespace Orv {

void CollidersContainer::AddCollidable(const Handle<Collider>& collider, ICollider& owner) {
    // An entry whose owner is gone also reads as null here, so it gets overwritten.
    if (collider && !GetCollider(collider)) m_collidableObjects[collider] = owner;
}

ICollider* CollidersContainer::GetCollider(const Handle<Collider>& collider) const {
    const auto entry = m_collidableObjects.find(collider);
    return collider && entry != m_collidableObjects.end() ? entry->second.Get() : nullptr;
}

}  // namespace Orv
