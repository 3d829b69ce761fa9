#pragma once

#include "engine/core/signal.h"
#include "game/contracts/effects/i_global_sound_system.h"
#include "game/contracts/effects/i_soldier_sound_system.h"
#include "game/effects/sound/ground_type_detector.h"

namespace Orv {

class GlobalSoundSystem;
class IUnitWeapon;
struct SoldierSounds;
struct SoundSet;
struct WeaponSounds;

/// Makes a soldier's steps, jumps, weapon sounds and death cry. The player's own steps are timed here; everybody else's come
/// from the events of their clips.
class SoldierSoundSystem final : public Component, public ISoldierSoundSystem {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Initialize(Broker& broker, std::shared_ptr<Asset> sounds, IUnitBehaviour& soldier) override;

    void TakeMagazineInHand() override { PlayReloadSound(ReloadStep::TakeMagazineInHand); }
    void ShowMagazine() override { PlayReloadSound(ReloadStep::ShowMagazine); }
    void ReturnMagazine() override { PlayReloadSound(ReloadStep::ReturnMagazine); }
    void PlayStepSound() override;
    void PlayJumpSound(int step) override;

private:
    /// Both are positions in a weapon's sets.
    enum class ReloadStep { TakeMagazineInHand, ShowMagazine, ReturnMagazine };
    enum class WeaponStateOperation { DrawWeapon, HolsterWeapon };

    void OnFrame() override;
    void ListenToWeapon(Broker& broker);
    void ListenToBody(Broker& broker);

    void OnWeaponDrawn(IUnitWeapon* weapon);
    void OnFireReleased();
    bool HasWeaponSounds() const { return m_weaponSounds && m_currentWeapon; }
    bool HasFirearmSounds() const;
    void PlayStateSound(WeaponStateOperation operation);
    void PlayReloadSound(ReloadStep step);
    void PlayOnWeapon(const SoundSet& set, std::size_t index);
    void PlayShotSound();
    void PlaySleeveSound();
    void PlayFinalShotSound();

    float StepSpeed() const;
    void PlayStepSoundDirectly();
    std::optional<std::string> GroundMaterial() const;
    void PlayOnGround(SoundEvents soundEvent);
    void PlayMovementSound();
    void OnDeath();

    std::string m_defaultMaterial;
    float m_strideLength = 1.7f;  ///< Metres.
    bool m_isFixedStepVelocity = false;

    std::shared_ptr<SoldierSounds> m_soldierSounds;
    std::shared_ptr<WeaponSounds> m_weaponSounds;  ///< Null unless the set is complete and the soldier alive.
    Handle<IUnitWeapon> m_currentWeapon;
    Handle<IUnitBehaviour> m_currentSoldier;
    std::optional<GroundTypeDetector> m_groundDetector;
    Subscriptions m_subscriptions;
    bool m_canPlayFinalShot = false;
    bool m_isSlipping = false;
    float m_timer = 0;  ///< Seconds since the last timed step.
    GlobalSoundSystem* m_globalSoundSystem = nullptr;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
