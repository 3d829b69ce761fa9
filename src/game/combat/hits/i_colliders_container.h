#pragma once

#include <span>

#include "game/contracts/vehicles/i_collider.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Orv {

/// Tells which unit a collider belongs to.
class ICollidersContainer : public virtual Object {
public:
    /// A collider keeps its first owner for as long as that lives.
    virtual void AddCollidable(const Handle<Collider>& collider, ICollider& owner) = 0;
    virtual void RemoveCollidable(const Handle<Collider>& collider) = 0;
    /// Null for no collider, an unknown one, or one whose owner is gone.
    virtual ICollider* GetCollider(const Handle<Collider>& collider) const = 0;

    void AddCollidable(std::span<const Handle<Collider>> colliders, ICollider& owner) {
        for (const auto& collider : colliders) AddCollidable(collider, owner);
    }
    void RemoveCollidable(std::span<const Handle<Collider>> colliders) {
        for (const auto& collider : colliders) RemoveCollidable(collider);
    }
    /// Two colliders without an owner count as having the same.
    bool CheckOwner(const Handle<Collider>& one, const Handle<Collider>& two) const {
        return GetCollider(one) == GetCollider(two);
    }
};

}  // namespace Orv
