/*
 * Shows and removes the visuals of buffs as the unit's broker announces them. Initialize collects
 * the glowing materials of both models and subscribes; after that an applied buff switches the
 * glow or requests a pooled effect, and a cancelled one undoes it. Effects arrive later through a
 * callback, so each application owns a shared record, and the callbacks hold it weakly to learn
 * whether the buff still wants the effect.
 */
#include "game/soldiers/assets/soldier_visual_effects_system.h"

#include "engine/inject/container.h"
#include "engine/render/material.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/effects/pools/poolable_effect.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Orv {
namespace {

constexpr PropertyId kGlowProperty = "_BuffOFF";  ///< The glow's strength, 0 or 1.
constexpr PropertyId kGlowColorProperty = "_FresnelColor";
constexpr Color kGlowColor{1, 0.02f, 0, 1};
// Seconds before the buff's end at which its effect stops playing.
constexpr float kFadeOutSeconds = 1;

}  // namespace

void SoldierVisualEffectsSystem::Inject(Container& services) {
    services.Fill(m_effects);
}

void SoldierVisualEffectsSystem::Initialize(Broker& broker, SceneObject& unitTransform,
                                            const SoldierModelController& modelController) {
    m_unitTransform = unitTransform;
    for (const SoldierModel* model : {&modelController.FirstLookModel(), &modelController.ThirdLookModel()}) {
        // Both the first-person and the third-person model are searched, so the glow shows in
        // either view. Materials without the property are left out.
        std::ranges::copy(model->GetMaterials([](const Material& material) { return material.HasProperty(kGlowProperty); }),
                          std::back_inserter(m_immortalBuffsMaterials));
    }
    m_subscriptions += broker.Subscribe<BuffApplyedSignal>([this](auto& signal) { OnBuffApplied(*signal.Buff); });
    m_subscriptions += broker.Subscribe<BuffCanceledSignal>([this](auto& signal) { End(signal.Buff->BuffData().id); });
    m_subscriptions += broker.Subscribe<AllBuffsCanceledSignal>([this](auto&) { EndAll(); });
}

void SoldierVisualEffectsSystem::Dispose() {
    m_subscriptions.Clear();
    // Dropping the records expires the weak references, so an effect still on its way goes back to
    // the pool when it arrives.
    m_poolableEffects.clear();
}

void SoldierVisualEffectsSystem::OnBuffApplied(const IBuff& buff) {
    const BuffData& data = buff.BuffData();
    // Applying a buff again first removes its earlier effect. This must come before the glow is
    // set, because End switches the glow off for that buff.
    End(data.id);
    if (data.id == kImmortalBuffId) SetGlow(true);
    // Ids below 1 mean that the buff has no effect.
    if (data.effectId >= 1) PlayEffect(buff);
}

void SoldierVisualEffectsSystem::PlayEffect(const IBuff& buff) {
    const int effectId = buff.BuffData().effectId;
    // The map holds the owning reference; the callbacks get a weak one and so do not keep an ended
    // application alive.
    const std::weak_ptr wanted = m_poolableEffects.Set(buff.BuffData().id, std::make_shared<Shown>(effectId));
    const Clamper* duration = buff.BuffSettings().Find(Setting::Duration);
    // A buff of 5 seconds plays for 4, counted from the effect's arrival. Without a duration no
    // timer is set, and the effect lasts until the buff is cancelled.
    const auto playTime = duration ? std::optional(duration->Current() - kFadeOutSeconds) : std::nullopt;

    const auto onPlaced = [effects = m_effects, unit = m_unitTransform, wanted, effectId, playTime](SceneObject* placed) {
        const Handle effect = placed ? placed->GetComponent<PoolableEffect>() : nullptr;
        if (!effect) return;
        const auto shown = wanted.lock();
        // The buff ended or the unit vanished while the effect was on its way, so it is returned
        // at once. End could not do that, as the record had no effect yet.
        if (!shown || !unit) return void(effects->ReturnToPool(effectId, effect.Get()));
        shown->effect = effect;
        if (!playTime) return;
        After(*unit, *playTime, [wanted, effect] {
            // An effect that went back to its pool may be somebody else's by now.
            if (effect && !wanted.expired()) effect->SetPlay(false);
        });
    };
    m_effects->Play(effectId, *m_unitTransform, WhileAlive(*m_effects, onPlaced));
}

void SoldierVisualEffectsSystem::End(int buffId) {
    if (buffId == kImmortalBuffId) SetGlow(false);
    // This copy keeps the record alive past the erase, since its effect is still to be returned. A
    // buff without an effect gives null and passes through.
    const auto shown = m_poolableEffects.ValueOr(buffId, nullptr);
    m_poolableEffects.Erase(buffId);
    if (shown && shown->effect) m_effects->ReturnToPool(shown->effectId, shown->effect.Get());
}

void SoldierVisualEffectsSystem::EndAll() {
    SetGlow(false);
    for (const int buffId : m_poolableEffects.Keys()) End(buffId);
}

void SoldierVisualEffectsSystem::SetGlow(bool isOn) {
    for (const auto& material : m_immortalBuffsMaterials) {
        // The colour is written only when switching on; at strength 0 it is left as it was.
        if (isOn) material->SetColor(kGlowColorProperty, kGlowColor);
        material->SetFloat(kGlowProperty, isOn ? 1 : 0);
    }
}

}  // namespace Orv
