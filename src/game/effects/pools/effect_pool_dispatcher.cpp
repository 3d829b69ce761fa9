/*
 * Hands out playing effects from one list of instances per template, through a single dispatcher
 * reached by static calls. GetFromPool finds or adds the template's pool, takes a free instance or
 * makes one, then parents, poses and plays it. Nothing is given back by hand: an instance counts
 * as free again once its particles stop playing.
 */
#include "game/effects/pools/effect_pool_dispatcher.h"

#include "engine/render/particle_system.h"

namespace Orv {
namespace {

constexpr std::size_t kMaxPoolSize = 50;
constexpr Vec3 kParkingPlace{0, -10000, 0};  ///< Metres.

Handle<EffectPoolDispatcher> singleton;

}  // namespace

void EffectPoolDispatcher::OnCreated() {
    // The first dispatcher created wins; a later one logs an error and switches itself off.
    if (!singleton) {
        singleton = *this;
        return;
    }
    Log::Error("There are more than one EffectPoolDispatcher on the scene");
    SetEnabled(false);
}

SceneObject* EffectPoolDispatcher::GetEffectsParent() {
    return singleton ? &singleton->Owner() : nullptr;
}

SceneObject* EffectPoolDispatcher::GetFromPool(const std::shared_ptr<Template>& effectObject, const Vec3& position,
                                               const Quat& rotation, SceneObject* setParent) {
    if (!singleton) return nullptr;
    const auto [transform, particleSystem] = singleton->GetEffect(singleton->PoolOf(effectObject));
    if (!particleSystem) return nullptr;
    transform->SetParent(setParent ? setParent : GetEffectsParent());
    // Posed after the change of parent, so that the change cannot shift the final pose.
    transform->SetPose(position, rotation);
    // Playing is what marks the instance as taken; until then another request could pick it too.
    particleSystem->Play();
    return transform.Get();
}

bool EffectPoolDispatcher::Effect::IsFree() const {
    return particleSystem && !particleSystem->IsPlaying();
}

EffectPoolDispatcher::EffectPool& EffectPoolDispatcher::PoolOf(const std::shared_ptr<Template>& effectObject) {
    const auto pool = std::ranges::find(m_effectPools, effectObject, &EffectPool::effectObject);
    // The reference points into a vector and holds only until another pool is added.
    return pool != m_effectPools.end() ? *pool : m_effectPools.emplace_back(EffectPool{effectObject, {}});
}

EffectPoolDispatcher::Effect EffectPoolDispatcher::GetEffect(EffectPool& pool) {
    if (const auto free = std::ranges::find_if(pool.effects, &Effect::IsFree); free != pool.effects.end()) return *free;
    const Effect effect = MakeEffect(*pool.effectObject);
    // With 50 instances busy, the 51st is returned but not remembered, so it is never reused here.
    if (pool.effects.size() < kMaxPoolSize) pool.effects.push_back(effect);
    return effect;
}

EffectPoolDispatcher::Effect EffectPoolDispatcher::MakeEffect(const Template& effectObject) {
    SceneObject& instance = Instantiate(effectObject, {kParkingPlace, Euler(0, 0, 0)});
    auto* particleSystem = instance.GetComponentInChildren<ParticleSystem>();
    if (!particleSystem) Log::Warning("The effect {} has no particle system", instance.Name());
    return {instance, particleSystem};
}

}  // namespace Orv
