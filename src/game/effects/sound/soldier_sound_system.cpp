/*
 * Turns a soldier's signals into sounds. Initialize subscribes to the broker, and each drawn
 * weapon then decides which weapon set is in use. Shots play on the weapon's own audio source,
 * while everything else goes through GlobalSoundSystem. Steps come either from the timer in
 * OnFrame or from PlayStepSound, depending on whether the soldier is the player's own. Inject has
 * to run before Initialize, which needs the physics.
 */
#include "game/effects/sound/soldier_sound_system.h"

#include "engine/assets/fields.h"
#include "engine/core/broker.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/sound/sets/sound_assets.h"
#include "game/effects/sound/surfaces/global_sound_system.h"
#include "game/foundation/helpers/audio_source_extensions.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {
namespace {

constexpr float kMaxLandedVelocity = 5;      ///< Metres a second, like the next three. Faster is a fall.
constexpr float kMinStepVelocity = 0.5f;     ///< Metres a second.
constexpr float kFixedWalkVelocity = 3.12f;  ///< Metres a second.
constexpr float kFixedRunVelocity = 5.2f;    ///< Metres a second.
constexpr float kSleeveSoundDelay = 0.3f;    ///< Seconds.

}  // namespace

void SoldierSoundSystem::Describe(Fields& fields) {
    fields.Optional("defaultMaterial", m_defaultMaterial);
    fields.Optional("strideLength", m_strideLength);
    fields.Optional("isFixedStepVelocity", m_isFixedStepVelocity);
}

void SoldierSoundSystem::Inject(Container& services) {
    services.Fill(m_globalSoundSystem);
    m_physics = &services.Get<Physics>();
}

// An asset of another type leaves m_soldierSounds null, which silences the movement and death
// sounds but not the steps. The old subscriptions are cleared first, so that a second call does
// not make every signal sound twice.
void SoldierSoundSystem::Initialize(Broker& broker, std::shared_ptr<Asset> sounds, IUnitBehaviour& soldier) {
    m_soldierSounds = std::dynamic_pointer_cast<SoldierSounds>(sounds);
    m_currentSoldier = soldier;
    m_groundDetector.emplace(*m_physics, Owner(), m_defaultMaterial);
    m_subscriptions.Clear();
    ListenToWeapon(broker);
    ListenToBody(broker);
}

void SoldierSoundSystem::ListenToWeapon(Broker& broker) {
    m_subscriptions += broker.Subscribe<DrawWeaponSignal>([this](const auto& signal) { OnWeaponDrawn(signal.Weapon.Get()); });
    m_subscriptions +=
        broker.Subscribe<HolsterWeaponSignal>([this](auto&) { PlayStateSound(WeaponStateOperation::HolsterWeapon); });
    // A shot arms the echo, and releasing the fire button plays it, so a burst of any length ends
    // in one echo.
    m_subscriptions += broker.Subscribe<WeaponFiredSignal>([this](auto&) {
        PlayShotSound();
        m_canPlayFinalShot = true;
    });
    m_subscriptions += broker.Subscribe<FireButton>([this](const auto& button) {
        if (button.Mode == ButtonMode::Up) OnFireReleased();
    });
    m_subscriptions += broker.Subscribe<WeaponAmmoEnded>([this](auto&) { PlayFinalShotSound(); });
}

void SoldierSoundSystem::ListenToBody(Broker& broker) {
    m_subscriptions += broker.Subscribe<GroundedChanged>([this](const auto& signal) {
        if (!signal.IsGrounded) PlayOnGround(SoundEvents::SoldierJump);
        PlayMovementSound();
    });
    // The sign of the velocity does not count: -6 is a fall, while -5 is still a landing.
    m_subscriptions += broker.Subscribe<SoldierFell>([this](const auto& fall) {
        PlayOnGround(std::abs(fall.Velocity) > kMaxLandedVelocity ? SoundEvents::SoldierFell : SoundEvents::SoldierLanded);
    });
    m_subscriptions += broker.Subscribe<SittingChanged>([this](auto&) { PlayMovementSound(); });
    m_subscriptions += broker.Subscribe<SlippingChanged>([this](const auto& signal) {
        m_isSlipping = signal.IsSlipping;
        PlayMovementSound();
    });
    m_subscriptions += broker.Subscribe<UnitDeadSignal>([this](auto&) { OnDeath(); });
}

// Without a weapon, a config or a complete set m_weaponSounds becomes null, and the weapon methods
// then do nothing.
void SoldierSoundSystem::OnWeaponDrawn(IUnitWeapon* weapon) {
    m_currentWeapon = weapon;
    const auto config = weapon ? weapon->Parameters().EntityConfig() : nullptr;
    const auto sounds = config ? config->WeaponSounds<WeaponSounds>() : nullptr;
    m_weaponSounds = sounds && sounds->IsComplete(weapon->IsMelee()) ? sounds : nullptr;
    if (!m_weaponSounds) return;
    if (auto* source = weapon->AudioSource()) {
        // The settings can be dereferenced because IsComplete has tested those of the shot sounds,
        // for melee weapons too. They are copied here, once for each draw, since PlayShotSound
        // sets only pitch and volume.
        const AudioOutput& shot = sounds->shotSounds.settings->output;
        AudioSourceExtensions::CopyPropertiesToAudioSource(*source, shot);
        if (shot.lowPass) AudioSourceExtensions::CopyPropertiesToFilter(*source, shot);
    }
    PlayStateSound(WeaponStateOperation::DrawWeapon);
}

// WeaponAmmoEnded plays the echo by itself, so a release with an empty weapon adds none.
void SoldierSoundSystem::OnFireReleased() {
    if (!m_canPlayFinalShot || !m_currentWeapon || m_currentWeapon->IsReloading() || m_currentWeapon->IsEmpty()) return;
    PlayFinalShotSound();
    m_canPlayFinalShot = false;
}

// A melee weapon passes IsComplete without reload, sleeve or final shot sets, so the methods that
// use those ask here and not HasWeaponSounds.
bool SoldierSoundSystem::HasFirearmSounds() const {
    return HasWeaponSounds() && !m_currentWeapon->IsMelee();
}

void SoldierSoundSystem::PlayStateSound(WeaponStateOperation operation) {
    if (HasWeaponSounds()) PlayOnWeapon(m_weaponSounds->stateSounds, static_cast<std::size_t>(operation));
}

void SoldierSoundSystem::PlayReloadSound(ReloadStep step) {
    if (HasFirearmSounds()) PlayOnWeapon(m_weaponSounds->reloadSounds, static_cast<std::size_t>(step));
}

// The index is the enum's value, so HolsterWeapon plays the second clip. Extra takes are appended
// behind the listed clips and do not shift these positions. An index past the end is silent.
void SoldierSoundSystem::PlayOnWeapon(const SoundSet& set, std::size_t index) {
    if (const auto clip = set.ClipAt(index))
        m_globalSoundSystem->PlayClipAt(clip, m_currentWeapon->GameObject(), set.settings.get());
}

void SoldierSoundSystem::PlayShotSound() {
    auto* source = HasWeaponSounds() ? m_currentWeapon->AudioSource() : nullptr;
    if (!source) return;
    const Voicing voicing = m_weaponSounds->shotSounds.DrawVoicing();
    source->pitch = voicing.pitch;
    source->volume = voicing.volume;
    source->PlayOneShot(m_weaponSounds->shotSounds.GetRandomClip());
    // Spent cases are heard only for the player's own soldier.
    if (m_currentSoldier->IsMine()) After(*this, kSleeveSoundDelay, [this] { PlaySleeveSound(); });
}

// The check is repeated because the soldier may have died or changed weapons during the delay. The
// position is a mere placeholder: with a pan, the sound is neither placed nor tested for distance.
void SoldierSoundSystem::PlaySleeveSound() {
    if (!HasFirearmSounds()) return;
    Voicing voicing = m_weaponSounds->sleeveSounds.DrawVoicing();
    voicing.pan = GetRandomValueForClip(m_weaponSounds->pan);
    m_globalSoundSystem->PlayRandomClipAt(m_weaponSounds->sleeveSounds, Vec3(0), voicing);
}

void SoldierSoundSystem::PlayFinalShotSound() {
    if (!HasFirearmSounds() || !m_currentWeapon->ShotPoint()) return;
    const SoundSet& set = m_weaponSounds->finalShotSounds;
    m_globalSoundSystem->PlayRandomClipAt(set, *m_currentWeapon->ShotPoint(), set.DrawVoicing());
}

// A step is due when the time since the last one, multiplied by the present speed, exceeds the
// stride. At the fixed run speed of 5.2 and a stride of 1.7 that is about every 0.33 seconds. The
// timer also runs at rest and while slipping, so the first step afterwards can come at once: 2
// seconds at rest, then 1 metre a second, already counts as 2 metres.
void SoldierSoundSystem::OnFrame() {
    if (!m_currentSoldier || !m_currentSoldier->IsMine()) return;
    m_timer += Time::Delta();
    if (m_isSlipping || m_timer * StepSpeed() <= m_strideLength) return;
    PlayStepSoundDirectly();
    m_timer = 0;
}

// Vertical speed is left out, so falling does not hasten the steps. With fixed velocities, a speed
// of 0.5 or less, or a state other than walk or run, gives 0 and thus no timed step.
float SoldierSoundSystem::StepSpeed() const {
    const float speed = Length(m_currentSoldier->Velocity() * Vec3(1, 0, 1));
    if (!m_isFixedStepVelocity) return speed;
    if (speed <= kMinStepVelocity) return 0;
    const SoldierMoveState state = m_currentSoldier->MoveController()->CurrentState();
    return state == SoldierMoveState::Walk ? kFixedWalkVelocity : state == SoldierMoveState::Run ? kFixedRunVelocity : 0;
}

// Ignored for the player's own soldier, whose steps OnFrame already plays; without the test they
// would be doubled.
void SoldierSoundSystem::PlayStepSound() {
    if (m_currentSoldier && !m_currentSoldier->IsMine()) PlayStepSoundDirectly();
}

void SoldierSoundSystem::PlayStepSoundDirectly() {
    // A soldier without a move controller counts as grounded.
    if (const auto* mover = m_currentSoldier->MoveController(); mover && !mover->Grounded()) return;
    m_globalSoundSystem->PlayMaterialSoundAt(Owner().Position(), m_defaultMaterial, SoundEvents::SoldierStep);
    PlayMovementSound();
}

void SoldierSoundSystem::PlayJumpSound(int step) {
    // In the air, any step is silent.
    const auto material = GroundMaterial();
    if (!material) return;
    // Step 1 is the take-off and step 2 the landing.
    if (step != 1 && step != 2) throw std::out_of_range(fmt::format("A jump has no step {}", step));
    m_globalSoundSystem->PlayMaterialSoundAt(Owner().Position(), *material,
                                             step == 1 ? SoundEvents::SoldierJump : SoundEvents::SoldierLanded);
}

// Also empty until Initialize has made the detector.
std::optional<std::string> SoldierSoundSystem::GroundMaterial() const {
    return m_groundDetector ? m_groundDetector->TryGetGroundMaterial() : std::nullopt;
}

void SoldierSoundSystem::PlayOnGround(SoundEvents soundEvent) {
    if (const auto material = GroundMaterial())
        m_globalSoundSystem->PlayMaterialSoundAt(Owner().Position(), *material, soundEvent);
}

void SoldierSoundSystem::PlayMovementSound() {
    if (!m_soldierSounds) return;
    const SoundSet& set = m_soldierSounds->movementSounds;
    m_globalSoundSystem->PlayRandomClipAt(set, Owner().Position(), set.DrawVoicing());
}

// Dropping the weapon sounds also silences a sleeve sound that is still waiting for its delay. The
// draw has 101 equally spaced values from 0 to 1, and the cry plays when it does not exceed the
// chance: 0.5 lets 51 of them through, and 1 lets all.
void SoldierSoundSystem::OnDeath() {
    m_weaponSounds = nullptr;
    m_subscriptions.Clear();
    if (!m_soldierSounds || m_soldierSounds->deathSoundChance < GetRandomValueForClip({0, 1})) return;
    const SoundSet& set = m_soldierSounds->deathSounds;
    m_globalSoundSystem->PlayRandomClipAt(set, Owner().Position(), set.DrawVoicing());
}

}  // namespace Orv
