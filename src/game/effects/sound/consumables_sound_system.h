#pragma once

#include "game/effects/sound/sets/sound_assets.h"

namespace Orv {

class GlobalSoundSystem;

/// Makes the sounds of a grenade, a turret or a drone. A sound that its kind of set lacks is skipped.
class ConsumablesSoundSystem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void PlayShotSound() { PlayShotSound(Owner()); }
    void PlayShotSound(SceneObject& shotPoint);
    void PlayShotSound(const Vec3& position);
    void PlayHandleSound();
    void PlayUseSound();
    void PlayRepeatedUseSound(SceneObject& parentTransform);
    void PlayThrowSound();
    void PlayBounceSound();
    void PlayEffectSound();
    void PlayDeactivationSound();
    void PlayDestroySound();

private:
    /// None for a set of another kind, or where nothing plays sounds, as in the hangar's viewer.
    template <class Kind>
    const SoundSet* Find(SoundSet Kind::* set) const {
        const auto* sounds = dynamic_cast<const Kind*>(m_consumablesSounds.get());
        return sounds && m_globalSoundSystem ? &(sounds->*set) : nullptr;
    }

    void PlayAttached(const SoundSet* set);
    void PlayHere(const SoundSet* set);

    std::shared_ptr<ConsumablesSounds> m_consumablesSounds;
    GlobalSoundSystem* m_globalSoundSystem = nullptr;
};

}  // namespace Orv
