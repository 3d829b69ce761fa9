/*
 * Keeps a hash map from collider to owner; the using lines keep the interface's span overloads
 * visible beside the single ones overridden here.
 */
#pragma once

#include <unordered_map>

#include "game/combat/hits/i_colliders_container.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// The battle's registry of unit colliders.
class CollidersContainer final : public MonoSenderBase, public virtual ICollidersContainer {
public:
    using ICollidersContainer::AddCollidable;
    using ICollidersContainer::RemoveCollidable;

    void AddCollidable(const Handle<Collider>& collider, ICollider& owner) override;
    void RemoveCollidable(const Handle<Collider>& collider) override { m_collidableObjects.erase(collider); }
    ICollider* GetCollider(const Handle<Collider>& collider) const override;

private:
    // An entry outlives its owner until it is removed or overwritten.
    std::unordered_map<Handle<Collider>, Handle<ICollider>> m_collidableObjects;
};

}  // namespace Orv
