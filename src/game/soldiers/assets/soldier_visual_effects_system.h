#pragma once

#include "engine/core/broker.h"
#include "engine/inject/lifecycle.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace Orv {

class IBuff;
class IEffects;
class PoolableEffect;
class SoldierModelController;

/// Shows a soldier's buffs: a glow for the spawn protection, and a pooled effect for each buff that names one.
class SoldierVisualEffectsSystem final : public IDisposable {
public:
    static constexpr int kImmortalBuffId = 302;

    void Inject(Container& services) override;

    void Initialize(Broker& broker, SceneObject& unitTransform, const SoldierModelController& modelController);
    void Dispose() override;

private:
    /// The effect of one application of a buff. Whoever lets go of the last reference has given it up.
    struct Shown {
        int effectId = 0;
        Handle<PoolableEffect> effect;  ///< Null until it has arrived.
    };

    void OnBuffApplied(const IBuff& buff);
    void PlayEffect(const IBuff& buff);
    void End(int buffId);
    void EndAll();
    void SetGlow(bool isOn);

    IEffects* m_effects = nullptr;
    Handle<SceneObject> m_unitTransform;
    std::vector<std::shared_ptr<Material>> m_immortalBuffsMaterials;
    OrderedMap<int, std::shared_ptr<Shown>> m_poolableEffects;  ///< By buff id.
    Subscriptions m_subscriptions;
};

}  // namespace Orv
