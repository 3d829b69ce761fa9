/*
 * Runs the gun as a cycle on each frame: without a target it searches at intervals and idles, and
 * with one it checks range and sight again, turns, and shoots once the aim is close enough. The
 * target, the shot count of the burst and the next search and shot times carry over between
 * frames, and OnRented resets them. Shots show and sound the same whether or not this client
 * answers for the hits; that answer decides only whether damage is entered. The damage comes from
 * the device's buffs at the moment of the shot.
 */
#include "game/combat/mechs/turret_tower.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/mechs/base_mech.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/effects/i_global_sound_system.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/sound/consumables_sound_system.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr float kAimedDegrees = 5;
constexpr float kIdleShare = 0.3f;    ///< Of the turning speed.
constexpr float kSearchPause = 1;     ///< Seconds.
constexpr double kBurstPause = 0.08;  ///< Seconds between the shots of a burst.
constexpr float kAimHeight = 1;       ///< Metres above a target's feet.

}  // namespace

void TurretTower::Describe(Fields& fields) {
    fields.Optional("turret", m_turret);
    fields.Optional("firePoint", m_firePoint);
    fields.Optional("lookPoint", m_lookPoint);
    fields.Optional("shotPoint", m_shotPoint);
    fields.Optional("sleevePoint", m_sleevePoint);
    fields.Optional("rateOfFire", m_rateOfFire);
    fields.Optional("rotationSpeed", m_rotationSpeed);
    fields.Optional("needRotateTower", m_needRotateTower);
    fields.Optional("fireRadius", m_fireRadius);
    fields.Optional("fireRounds", m_fireRounds);
    fields.Optional("layersCheck", m_layersCheck);
    fields.Optional("shotEffectId", m_shotEffectId);
    fields.Optional("sleeveEffectId", m_sleeveEffectId);
    fields.Optional("consumablesSoundSystem", m_consumablesSoundSystem);
}

// Physics is fetched as a must, while the other services may be null and are tested before each
// use. Without a battle controller GetTarget finds nothing, so the gun only idles.
void TurretTower::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    m_battleController = services.TryGet<IBattleController>();
    m_effects = services.TryGet<IEffects>();
    m_globalSoundSystem = services.TryGet<IGlobalSoundSystem>();
    m_logger = services.TryGet<ILogger>("battle");
}

void TurretTower::OnCreated() {
    if (!m_firePoint) Log::Error("Fire point not found!");
}

// The model may now hang under another device, so the cached one is dropped and looked up again on
// demand. Zero times let the first search and the first shot happen without a wait.
void TurretTower::OnRented() {
    m_consumable = nullptr;
    m_target = nullptr;
    m_shotChain = 0;
    m_nextShootTime = 0;
    m_nextSearchTime = 0;
}

// Looks the device up on first use and keeps the handle. A failed lookup is tried again on the
// next call, so callers must cope with null.
PlaceableConsumable* TurretTower::Consumable() const {
    if (!m_consumable) m_consumable = Owner().GetComponentInParent<PlaceableConsumable>();
    return m_consumable.Get();
}

// Good enough for the one-second search pause. Shot times stay in double, because at 600000
// seconds a float moves in steps of 0.0625, close to the whole pause within a burst.
float TurretTower::Now() const {
    return static_cast<float>(Rooms().ServiceSeconds());
}

// Multiplies the owner's three damage values by the current value given here: 10, 20 and 30 with a
// current value of 1.5 become 15, 30 and 45. Without an owner, or when its settings hold no
// damage, a default Clamper is scaled instead.
void TurretTower::SetDamage(const Clamper& value) {
    m_damage = value;
    const PlaceableConsumable* device = Consumable();
    IUnitBehaviour* owner = device ? device->SourceUnit() : nullptr;
    const Clamper own = owner && owner->Settings().Contains(Setting::Damage) ? owner->Settings()[Setting::Damage] : Clamper();
    m_damageScaled = Clamper(own.Min() * value.Current(), own.Current() * value.Current(), own.Max() * value.Current());
}

Vec3 TurretTower::AimPoint() const {
    return m_target ? m_target->Transform().Position() + kUp * kAimHeight : Vec3(0);
}

// Range is measured from the gun to the target's feet and must be strictly less than the radius,
// so at a radius of 150 a target at exactly 150 metres is out. Sight runs from the look point, or
// from the gun without one, to the aim height.
bool TurretTower::TargetIsAccessible(const IUnitBehaviour* target) const {
    if (!target || target->IsDead()) return false;
    const Vec3 position = target->Transform().Position();
    if (Distance(Owner().Position(), position) >= m_fireRadius) return false;
    const Vec3 from = m_lookPoint ? m_lookPoint->Position() : Owner().Position();
    // Only the layers in m_layersCheck can hide a target; bodies on other layers do not break the
    // line.
    return !m_physics->IsLineBlocked(from, position + kUp * kAimHeight, m_layersCheck);
}

// Takes the first unit that passes in the controller's order, which need not be the nearest. The
// old target is cleared first, so a failed search leaves none.
bool TurretTower::GetTarget() {
    m_target = nullptr;
    if (!m_battleController || !m_turret) return false;
    for (const auto& [id, unit] : m_battleController->Units()) {
        if (!unit || m_turret->IsFriend(*unit) || !TargetIsAccessible(unit.Get())) continue;
        m_target = unit;
        if (m_logger) m_logger->Verbose("Got target");
        return true;
    }
    return false;
}

void TurretTower::OnFrame() {
    if (!m_turret || !m_turret->IsAppeared()) return;
    // Each search may cast a line for many units, so it runs at most once per kSearchPause rather
    // than on every frame.
    if (!m_target && Now() >= m_nextSearchTime) {
        GetTarget();
        m_nextSearchTime = Now() + kSearchPause;
    }
    if (!m_target) return WaitingTarget();
    // A dead, distant or hidden target is dropped at once. The search time was set when it was
    // found, so after more than a second of engagement the next frame can search again.
    if (!TargetIsAccessible(m_target.Get())) {
        m_target = nullptr;
        return;
    }
    if (RotateToTarget()) Attack();
}

bool TurretTower::RotateToTarget() {
    const Vec3 toTarget = m_target->Transform().Position() - Owner().Position();
    const Quat wanted = LookRotation(Normalized(toTarget), kUp);
    Owner().SetRotation(Engine::RotateTowards(Owner().Rotation(), wanted, m_rotationSpeed * Time::Delta()));
    // A target right at the gun's position gives no direction to measure, so it counts as aimed
    // at.
    return Length(toTarget) < 1e-5f || Angle(Owner().Forward(), toTarget) <= kAimedDegrees;
}

// Idles at 45° a second with the default speed of 150.
void TurretTower::WaitingTarget() {
    if (!m_needRotateTower) return;
    const float step = m_rotationSpeed * kIdleShare * Time::Delta();
    const Vec3 angles = Owner().EulerAngles();
    // Aiming at a higher or lower target leaves the gun pitched. It is levelled first, keeping its
    // yaw, because the spin below turns about its own up axis and would otherwise sweep at a tilt.
    if (ToInt(angles.x) != 0) {
        Owner().SetRotation(Engine::RotateTowards(Owner().Rotation(), Euler(0, angles.y, 0), step));
    } else {
        Owner().SetRotation(Owner().Rotation() * AngleAxis(step, kUp));
    }
}

bool TurretTower::AnswersForHits(const PlaceableConsumable& device) {
    const IUnitBehaviour* owner = device.SourceUnit();
    return AnswersForHits(Rooms().InRoom(), Rooms().LocalActor(), Rooms().IsMaster(), device.SourcePlayerId(),
                          !owner || owner->IsBot());
}

// With owner 2 present and human, client 2 answers and a master that is client 1 does not, so the
// two never both enter the same hit. Outside a room there is no one else to answer.
bool TurretTower::AnswersForHits(bool inRoom, int localActor, bool isMaster, int ownerPlayerId, bool ownerIsBotOrGone) {
    if (!inRoom || ownerPlayerId == localActor) return true;
    // A bot's device, or one whose owner has left, is the master's to answer for.
    return isMaster && ownerIsBotOrGone;
}

// Buffs without a hit-point setting are skipped, and a percentage is a share of the target's
// maximum. A flat -10 and a share of -0.05 at 200 hit points sum to -20 and return 20. The sum is
// converted to a whole number only at the end, so fractions of separate buffs add up first.
int TurretTower::ShotDamage(const std::vector<UserBuff>& buffs, int targetMaxHitPoints) {
    float sum = 0;
    for (const UserBuff& buff : buffs) {
        const Settings settings = buff.buffData->GetSpecificSettings(buff.level, buff.isPremium);
        const Clamper* hitPoints = settings.Find(Setting::HP);
        if (!hitPoints) continue;
        float value = hitPoints->Current();
        if (buff.buffData->isAppliedByPercents) value *= static_cast<float>(targetMaxHitPoints);
        sum += value;
    }
    return -ToInt(sum);
}

void TurretTower::Attack() {
    if (Rooms().ServiceSeconds() < m_nextShootTime) return;
    PlaceableConsumable* device = Consumable();
    const Vec3 from = m_lookPoint ? m_lookPoint->Position() : Owner().Position();
    const Vec3 aim = AimPoint();
    // The hit gives the point for damage, impact effect and impact sound. When the ray meets
    // nothing within the radius these are left out, but the muzzle effects still play and the shot
    // still counts towards the burst.
    const auto hit = m_physics->Raycast({from, Normalized(aim - from)}, static_cast<float>(m_fireRadius));
    if (hit && device && m_target && AnswersForHits(*device)) {
        // Without an HP system the maximum is passed as 0, so buffs by percentage add nothing. The
        // point is given in the target's own space, relative to its pose.
        ShellHitDispatcher::AccumulateDamage(
            *m_target, device->SourcePlayerId(),
            ShotDamage(device->Buffs(), m_target->HPSystem() ? m_target->HPSystem()->MaxHitPoints() : 0),
            m_target->Transform().InverseTransformPoint(hit->point), ShellType::Turret, Vec3(0), nullptr, device->ID(), -1);
    }
    if (hit && m_effects) m_effects->Play(HitType::BulletSmall, *hit);
    if (hit && hit->collider && m_globalSoundSystem)
        m_globalSoundSystem->PlayMaterialSoundAt(hit->point, hit->collider->Material(), SoundEvents::BulletHit);
    if (m_effects && m_shotPoint) m_effects->Play(m_shotEffectId, *m_shotPoint);
    if (m_effects && m_sleevePoint) m_effects->Play(m_sleeveEffectId, m_sleevePoint->Position(), Quat(1, 0, 0, 0));
    if (m_consumablesSoundSystem && m_shotPoint) m_consumablesSoundSystem->PlayShotSound(*m_shotPoint);
    ++m_shotChain;
    const int most = ToInt(m_fireRounds.Max());
    const int least = ToInt(m_fireRounds.Min());
    // The draw happens only when the count reaches the least, so a burst that goes on past it runs
    // to the most. With 3 to 4 rounds, a 0 from Range(0, 2) ends the burst at the third shot, and
    // otherwise the fourth ends it.
    const bool isBurstOver = m_shotChain >= most || (m_shotChain == least && Random::Logic().Range(0, most - least + 1) == 0);
    double pause = kBurstPause;
    if (isBurstOver) {
        m_shotChain = 0;
        // The rate of fire sets the pause between bursts, not between shots: 30 gives 2 seconds. A
        // rate of zero or less falls back to 1 second and avoids the division.
        pause = m_rateOfFire > 0 ? 60 / m_rateOfFire : 1;
    }
    m_nextShootTime = Rooms().ServiceSeconds() + pause;
}

}  // namespace Orv
