#pragma once

#include "engine/scene/template.h"
#include "game/foundation/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Orv {

/// A scene's pools of effects that are named by template and played at once. An instance is free when its particles are over.
class EffectPoolDispatcher final : public Component {
public:
    /// Null without a dispatcher, or for a template without particles. Beyond a pool's size it gives an unpooled copy.
    static SceneObject* GetFromPool(const std::shared_ptr<Template>& effectObject, const Vec3& position, const Quat& rotation,
                                    SceneObject* setParent);
    static SceneObject* GetEffectsParent();

private:
    /// One instance of a template.
    struct Effect {
        bool IsFree() const;

        Handle<SceneObject> transform;
        Handle<ParticleSystem> particleSystem;
    };

    /// The instances of one template.
    struct EffectPool {
        std::shared_ptr<Template> effectObject;
        std::vector<Effect> effects;
    };

    void OnCreated() override;
    EffectPool& PoolOf(const std::shared_ptr<Template>& effectObject);
    Effect GetEffect(EffectPool& pool);
    Effect MakeEffect(const Template& effectObject);

    std::vector<EffectPool> m_effectPools;
};

}  // namespace Orv
