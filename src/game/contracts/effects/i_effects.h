#pragma once

#include <functional>

#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class SceneObject;
struct RaycastHit;
}  // namespace Engine

namespace Orv {

class PoolableEffect;
class Resource;

/// How long an effect emits.
struct EffectTiming {
    bool loop = false;
    float duration = 0;  ///< Seconds.
};

/// Plays pooled visual effects by id. One that does not loop goes back to its pool by itself.
class IEffects : public virtual ISender, public virtual ISubscriber {
public:
    /// Gets the placed instance, at once or frames later, or null when nothing is played. Tie it with `WhileAlive`.
    using OnPlaced = std::function<void(SceneObject*)>;

    virtual void Play(int id, SceneObject& parent, OnPlaced onPlaced = {}) = 0;
    virtual void Play(int id, const Vec3& position, const Quat& rotation, OnPlaced onPlaced = {}) = 0;
    /// The effect that fits a surface, named as colliders name it.
    virtual void Play(HitType hit, std::string_view material, const Vec3& point, const Vec3& normal, OnPlaced onPlaced = {}) = 0;
    /// The same, and it follows the object that was hit.
    virtual void Play(HitType hit, const RaycastHit& where, OnPlaced onPlaced = {}) = 0;
    /// False when the id has no pool.
    virtual bool ReturnToPool(int effectId, PoolableEffect* instance) = 0;
    /// None when the id has no pool.
    virtual std::optional<EffectTiming> GetMainModule(int id) const = 0;

    /// Preloads the effects that every battle needs, once.
    virtual void Prepare() = 0;
    virtual void PrepareEffectAsync(int id, int count, SceneObject& container) = 0;
    virtual void RemoveAllEffects() = 0;

    /// The terrain of the current map.
    virtual FXLocation Location() const = 0;
};

}  // namespace Orv
