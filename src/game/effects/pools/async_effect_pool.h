#pragma once

#include <deque>

#include "game/effects/pools/poolable_effect.h"

namespace Orv {

class ResourcesContainer;

/// The idle instances of one effect. It has no limit, and throws when it is used after `Dispose`.
class AsyncEffectPool final : public std::enable_shared_from_this<AsyncEffectPool> {
public:
    /// Gets null when no instance could be made.
    using OnArrived = std::function<void(PoolableEffect*)>;

    AsyncEffectPool(int id, ResourcesContainer& effects, SceneObject& container);

    /// Makes instances one after another, and parks them.
    void PreloadAsync(int count);
    /// An idle instance at once, or a new one when its template has loaded. Its particles are stopped.
    void RentAsync(OnArrived onArrived);
    /// An instance that is idle already stays where it is in the queue.
    void Return(PoolableEffect* effect);
    /// Destroys the idle instances, and those that are still on their way.
    void Dispose();

    bool IsDisposed() const { return m_isDisposed; }
    /// The newest instance has no particle system at its root.
    bool IsEmpty() const { return !m_mainModule; }
    const std::optional<EffectTiming>& GetMainModule() const { return m_mainModule; }

private:
    void RejectIfDisposed() const;
    void CreateInstance(OnArrived onArrived);
    PoolableEffect* Adopt(SceneObject* instance);

    int m_id;
    Handle<ResourcesContainer> m_effects;
    Handle<SceneObject> m_container;
    std::optional<EffectTiming> m_mainModule = EffectTiming{};
    std::deque<Handle<PoolableEffect>> m_effectsQueue;
    bool m_isDisposed = false;
};

}  // namespace Orv
