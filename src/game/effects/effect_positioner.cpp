/*
 * Places one effect at each live point through IEffects, which is looked up on the first play.
 * One-off plays keep nothing, while a multi-usable effect is placed once and later calls only
 * switch the instances collected in the held set.
 */
#include "game/effects/effect_positioner.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/effects/pools/poolable_effect.h"

namespace Orv {

void EffectPositioner::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Required("effect", effect);
    fields.Optional("points", points);
    fields.Optional("multiUsable", multiUsable);
}

void EffectPositioner::Play(bool setParent, bool play) {
    if (!m_effects) m_effects = &Container::Project().Get<IEffects>();
    if (!multiUsable) return Place(setParent, {});
    if (m_held) {
        m_held->isOn = play;
        for (const auto& instance : m_held->instances) {
            if (instance) instance->SetPlay(play);
        }
        return;
    }
    m_held = std::make_shared<HeldSet>(HeldSet{.isOn = play});
    // The callback shares the set and reads `isOn` on arrival. After Play(true) and then
    // Play(false), an instance that arrives late still gets SetPlay(false).
    Place(setParent, [held = m_held](SceneObject* placed) {
        auto* instance = placed ? placed->GetComponent<PoolableEffect>() : nullptr;
        if (instance) held->instances.emplace_back(instance)->SetPlay(held->isOn);
    });
}

void EffectPositioner::Place(bool setParent, const IEffects::OnPlaced& onPlaced) const {
    for (const auto& point : points) {
        if (!point) continue;
        if (setParent) {
            m_effects->Play(effect.id, *point, onPlaced);
        } else {
            m_effects->Play(effect.id, point->Position(), point->Rotation(), onPlaced);
        }
    }
}

void EffectPositioner::CheckPoints(SceneObject& owner) {
    // Erasing comes first, so a list holding only dead handles also falls back to the owner.
    std::erase(points, nullptr);
    if (points.empty()) points.emplace_back(owner);
}

std::optional<EffectTiming> EffectPositioner::GetMainModule() const {
    return m_effects ? m_effects->GetMainModule(effect.id) : std::nullopt;
}

}  // namespace Orv
