/*
 * Turns trigger presses into shots, hits and battle reports for one soldier. Fire only asks the
 * current weapon to shoot; the rest follows when the weapon answers with WeaponFiredSignal, which
 * SubscribeToSignals routes to OnWeaponFired. Effects play there for each copy of the soldier, but
 * only the one that owns the view casts the ray, draws the damage and passes it to
 * ShellHitDispatcher. The spread left in m_spread by one shot feeds the next, and releasing the
 * button clears it.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/i_damage_processor.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/effects/i_crash_trigger.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/effects/i_global_sound_system.h"
#include "game/contracts/effects/i_shoot_trail_system.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/soldiers/my_tank_shots.h"
#include "game/foundation/events/dispatcher.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "game/soldiers/unit/soldier_options.h"

namespace Orv {
namespace {

constexpr float kBotDamageShare = 0.8f;

// Both the hit passed to ShellHitDispatcher and the MyTankShots count take their type from here,
// so shots and hits of a weapon fall into the same category.
ShellType ShellTypeOf(const IUnitWeapon& weapon) {
    switch (weapon.Parameters().BaseInfo().EntityType()) {
    case EntityType::WeaponAdditional: return ShellType::Pistol;
    case EntityType::WeaponMelee: return ShellType::Knife;
    default: return ShellType::Usual;
    }
}

/// The first attribute that is a probability decides; a buff without one always takes hold.
bool TakesHold(const UserBuff& buff) {
    for (const auto& [name, value] : buff.buffData->GetSpecificSettings(buff.level, buff.isPremium)) {
        // With a probability of 0.25, a draw of 0.2 applies the buff and a draw of 0.6 does not;
        // later settings are not looked at.
        if (Contains(EnumName(name), "Probability")) return Random::Logic().Value() <= value->Current();
    }
    return true;
}

}  // namespace

void SoldierController::Fire(ButtonMode mode) {
    if (!CheckStatus() || WeaponIsBusy()) return;
    if (mode == ButtonMode::Up) {
        // The next burst starts from zero spread, so its first aimed shot is exact again.
        m_spread = 0;
        m_isFiring = false;
    } else if (CanFire()) {
        m_currentWeapon->Fire();
    }
}

bool SoldierController::CanFire() {
    const auto& ammunition = m_currentWeapon->CurrentConsumable();
    // An empty weapon first tries its other ammunition types and only then another weapon. A
    // switch of weapon takes time, so this press fires nothing.
    if ((!ammunition || ammunition->Amount().Whole() == 0) && !TrySwitchWeaponConsumable(1)) {
        TrySwitchWeapon();
        return false;
    }
    // Tested again here because loading another ammunition type just above may have made the
    // weapon busy since Fire checked it.
    m_isFiring = !m_isUpperAnimationRunning && !WeaponIsBusy();
    return m_isFiring;
}

void SoldierController::OnWeaponFired(const WeaponFiredSignal&) {
    const IUnitWeapon& weapon = *m_currentWeapon;
    // While this time is above zero, the sprint restriction set in AddRestrictions holds, so each
    // shot delays sprinting anew.
    m_runCooldownTime = m_options->RunCooldown();
    if (weapon.ShotPoint() && weapon.MuzzleEffectId() > 0) m_effects->Play(weapon.MuzzleEffectId(), *weapon.ShotPoint());
    if (const SceneObject* sleeve = weapon.Sleeve(); sleeve && weapon.SleeveEffectId() > 0) {
        m_effects->Play(weapon.SleeveEffectId(), sleeve->Position(), Euler(sleeve->Right()) * Owner().Rotation());
    }
    if (OwnsView()) ShootRaycast();
}

void SoldierController::ShootRaycast() {
    const SceneObject& muzzle = m_currentWeapon->ShotPoint() ? *m_currentWeapon->ShotPoint() : m_currentWeapon->GameObject();
    const float range = m_currentWeapon->Parameters()[Setting::AttackLength].Current();
    const Ray shot = SpreadShot();
    // The soldier's own layer is masked out, since his hit boxes lie on it and would otherwise
    // stop his own shot at the muzzle. Everyone else on that layer is passed through as well.
    const auto hit = m_physics->Raycast(shot, range, m_battleController->HitMask() & ~LayerMask::OfLayer(m_ownLayer));
    const int damage = hit ? ResolveHit(*hit, shot) : 0;
    if (m_unitContext.CurrentLookMode() == ModelLookModeType::FirstLook) {
        // On a miss the trail still needs an end, so it runs the weapon's full range straight
        // ahead of the muzzle.
        m_shootTrailSystem->ShowTrail(muzzle.Position(), hit ? hit->point : muzzle.Position() + muzzle.Forward() * range,
                                      AmmunitionId());
    }
    // Soldiers whose view this client owns without being the local player, such as bots, have done
    // their damage by now but add nothing to the player's statistics.
    if (!IsMine()) return;
    ReportShot(damage);
    // The battle's figures count the player's shots, as they count his hits, for his accuracy.
    Dispatcher::Send(EventId::MyTankShots, MyTankShots{.shellType = ShellTypeOf(*m_currentWeapon)});
}

Ray SoldierController::SpreadShot() {
    Ray shot = m_aimingBehaviour->AimingRay();
    // Bots shoot exactly along their aiming ray and leave m_spread untouched.
    if (IsBot()) return shot;
    // An aimed shot has the spread that the shot before it left, so the first of a burst has none.
    const float spread = m_isAiming ? m_spread : CurrentWeaponMaxSpread();
    m_spread = m_isAiming ? CurrentWeaponMinSpread() : spread;
    const float pitch = Random::Logic().Range(-spread, spread);
    const float yaw = Random::Logic().Range(-spread, spread);
    // The offset is applied in the frame of the shot's direction, so pitch and yaw mean the same
    // wherever the soldier looks.
    shot.direction = LookRotation(shot.direction) * Euler(pitch, yaw, 0) * kForward;
    return shot;
}

// The order of the cases matters: a breakable object crashes whether or not it is registered to a
// unit, an unregistered collider counts as scenery, and only then is friendship asked. A friend
// takes no damage and shows no impact, yet the sound plays in all cases. Returns the damage for
// the shot report, 0 unless an enemy was hit.
int SoldierController::ResolveHit(const RaycastHit& hit, const Ray& shot) {
    const bool isMelee = m_currentWeapon->IsMelee();
    const std::string material = hit.collider->Material();
    ICollider* owner = m_collidersContainer->GetCollider(hit.collider);
    int damage = 0;
    bool showsImpact = false;
    if (auto* breakable = hit.collider->Owner().GetComponentInParent<ICrashTrigger>()) {
        breakable->CallCrash(nullptr);
    } else if (!owner) {
        showsImpact = true;
    } else if (!m_playerListController->AreFriends(PlayerID(), owner->Unit().PlayerID())) {
        damage = HitEnemy(owner->Unit(), hit, shot);
        showsImpact = !owner->IsMine();
    }
    if (showsImpact) m_effects->Play(isMelee ? HitType::Melee : HitType::BulletSmall, material, hit.point, hit.normal);
    m_globalSoundSystem->PlayMaterialSoundAt(hit.point, material, isMelee ? SoundEvents::KnifeHit : SoundEvents::BulletHit);
    return damage;
}

int SoldierController::HitEnemy(IUnitBehaviour& victim, const RaycastHit& hit, const Ray& shot) {
    // The registered processors see the fractional damage; the conversion to a whole number comes
    // last, so the dispatcher and the report get the same figure.
    const int damage = ToInt(Processed(DrawDamage(victim, *hit.collider), &IDamageProcessor::BeforeDamageDo));
    if (IsMine()) m_globalSoundSystem->PlayMaterialSoundToEntireScene(hit.collider->Material(), SoundEvents::MineBulletHit, 0);
    ApplyAmmunitionBuffs(victim);
    ShellHitDispatcher::AccumulateDamage(victim, PlayerID(), damage, victim.Transform().InverseTransformPoint(hit.point),
                                         ShellTypeOf(*m_currentWeapon), Normalized(shot.direction), hit.collider.Get(),
                                         m_currentWeapon->Parameters().BaseInfo().ID(), AmmunitionId());
    return damage;
}

float SoldierController::DrawDamage(const IUnitBehaviour& victim, const Collider& collider) {
    const float zone = victim.DamageZoneController()->GetCoefficient(&collider);
    const float weapon = m_currentWeapon->Parameters()[Setting::Damage].RandomValue();
    const float shooter = Settings()[Setting::Damage].RandomValue();
    const auto& loaded = m_currentWeapon->CurrentConsumable();
    // A copy, so that scaling it by the weapon's damage leaves the loaded ammunition's own setting
    // alone.
    Clamper ammunition = loaded ? loaded->Parameters()[Setting::Damage] : Clamper();
    ammunition *= weapon;
    // Ammunition adds a share of the weapon's draw. With zone 2, weapon 30, shooter 5 and an
    // ammunition factor of 0.1, the damage is 2 * (30 + 5 + 3) = 76, or 60.8 from a bot.
    return zone * (weapon + shooter + ammunition.Current()) * (IsBot() ? kBotDamageShare : 1);
}

void SoldierController::ApplyAmmunitionBuffs(IUnitBehaviour& victim) {
    if (!m_currentWeapon->CurrentConsumable() || !victim.BuffController()) return;
    for (const UserBuff& buff : m_currentWeapon->CurrentConsumable()->Buffs()) {
        // Each buff makes its own draw, so one hit may apply some of them and not others.
        if (TakesHold(buff))
            victim.BuffController()->AddBuff(m_buffFactory->CreateBuff(this, buff.buffData->id, buff.level, buff.isPremium));
    }
}

void SoldierController::ReportShot(int damage) {
    ShotDeed shot{.unitId = m_unitData.unitId,
                  .ammunitionId = AmmunitionId(),
                  .damage = damage,
                  .weaponId = m_currentWeapon->Parameters().BaseInfo().ID()};
    if (const auto& ammunition = m_currentWeapon->CurrentConsumable()) {
        // The list exists whenever ammunition is loaded, even if it has no buffs; without
        // ammunition the field stays unset.
        shot.ammunitionBuffs.emplace();
        for (const UserBuff& buff : ammunition->Buffs()) shot.ammunitionBuffs->push_back(buff.buffData->id);
    }
    Event(Message::StatisticUpdate, Pack(shot));
}

// The trail, the hit and the shot report share this id, with -1 standing for a weapon that has
// nothing loaded.
int SoldierController::AmmunitionId() const {
    return m_currentWeapon->CurrentConsumable() ? m_currentWeapon->CurrentConsumable()->ID() : -1;
}

float SoldierController::CurrentWeaponMinSpread() {
    return m_currentWeapon->Parameters()[Setting::Spread].Current();
}

float SoldierController::CurrentWeaponMaxSpread() {
    return m_currentWeapon->Parameters()[Setting::Spread].Max();
}

}  // namespace Orv
