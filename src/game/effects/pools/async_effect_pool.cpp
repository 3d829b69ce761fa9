/*
 * Keeps a queue of idle instances of one effect and loads a new one when the queue has none to
 * give. Renting and preloading both go through CreateInstance, and Adopt fits what arrives with a
 * PoolableEffect. Return rests, hides and queues an instance. A load that ends after Dispose is
 * destroyed in Adopt, and its receiver gets null.
 */
#include "game/effects/pools/async_effect_pool.h"

#include "game/server_link/assets/resources_container.h"

namespace Orv {

AsyncEffectPool::AsyncEffectPool(int id, ResourcesContainer& effects, SceneObject& container)
    : m_id(id), m_effects(effects), m_container(container) {}

void AsyncEffectPool::PreloadAsync(int count) {
    RejectIfDisposed();
    if (count <= 0) return;
    CreateInstance([this, count](PoolableEffect* instance) {
        // The pool may have been disposed during the load, and Return would then throw.
        if (m_isDisposed) return;
        Return(instance);
        PreloadAsync(count - 1);
    });
}

void AsyncEffectPool::RentAsync(OnArrived onArrived) {
    RejectIfDisposed();
    while (!m_effectsQueue.empty()) {
        PoolableEffect* idle = m_effectsQueue.front().Get();
        m_effectsQueue.pop_front();
        // An instance can be destroyed while it idles, so empty handles are dropped until a live
        // one turns up.
        if (idle) return onArrived(idle);
    }
    CreateInstance(std::move(onArrived));
}

void AsyncEffectPool::Return(PoolableEffect* effect) {
    RejectIfDisposed();
    if (!effect) return Log::Error("Don't push null object to pool. Effect {}", m_id);
    // A second entry for the same instance would let two renters have it at once.
    if (std::ranges::count(m_effectsQueue, effect, &Handle<PoolableEffect>::Get) > 0) return;
    effect->Rest();
    SceneObject& instance = effect->Owner();
    instance.SetActive(false);
    instance.SetParent(m_container.Get());
    // It may have taken on the scale and the layer of what it was attached to.
    instance.SetLocalScale(Vec3(1));
    instance.SetLayerRecursively(0);
    m_effectsQueue.emplace_back(effect);
}

void AsyncEffectPool::Dispose() {
    m_isDisposed = true;
    for (const auto& idle : std::exchange(m_effectsQueue, {})) {
        if (idle) idle->Owner().Destroy();
    }
}

void AsyncEffectPool::RejectIfDisposed() const {
    if (m_isDisposed) throw std::logic_error("Already disposed");
}

void AsyncEffectPool::CreateInstance(OnArrived onArrived) {
    const InstanceHandle load = m_effects->InstantiateAsync(m_id);
    // Holding self keeps the pool alive until the load ends, which the raw this captured in
    // PreloadAsync relies on.
    const auto deliver = [self = shared_from_this(), onArrived = std::move(onArrived)](const InstanceHandle& done) {
        if (done.Failure()) Log::Error("{}", done.Error());
        onArrived(self->Adopt(done.Result().Get()));
    };
    load.IsDone() ? deliver(load) : load.OnCompleted(*m_effects, deliver);
}

PoolableEffect* AsyncEffectPool::Adopt(SceneObject* instance) {
    if (instance && m_isDisposed) instance->Destroy();
    if (!instance || m_isDisposed) return nullptr;
    auto& effect = instance->AddComponent<PoolableEffect>();
    effect.SetPlay(false);
    m_mainModule = effect.GetMainModule();
    return &effect;
}

}  // namespace Orv
