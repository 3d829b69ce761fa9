#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

class IUnitBehaviour;
struct UnitData;

/// The owner of colliders in the battle's collider registry.
class ICollider : public virtual Object {
public:
    /// The local player's own unit.
    virtual bool IsMine() const = 0;
    virtual const UnitData& Data() const = 0;
    virtual int Team() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual IUnitBehaviour& Unit() = 0;
};

}  // namespace Orv
