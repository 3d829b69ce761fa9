/*
 * Carries a throwable from the hand to its effect. EnableWeapon freezes it in the hand and loads
 * its parameters, Fire times the swing and publishes its signals, and a ThrowConsumable message
 * calls Throw to launch it. The first collision on the thrower's own client reaches HitSomething,
 * where the kinds differ. A grenade goes off by a delay counted from ThrowingReleased and not by
 * impact. The flags m_isThrown, m_isReleased and m_hasCollided let each stage happen once per
 * EnableWeapon.
 */
#include "game/combat/throwables/throwables.h"

#include "engine/assets/fields.h"
#include "engine/core/broker.h"
#include "engine/inject/container.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/world.h"
#include "game/combat/mounts/mount_item.h"
#include "game/combat/throwables/ballistics.h"
#include "game/combat/throwables/smoke_screens.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/sound/consumables_sound_system.h"

namespace Orv {
namespace {

constexpr float kThrowPitch = -10;  ///< Degrees about the right axis: upward.
constexpr int kPreviewPoints = 100;
constexpr float kKnifeReach = 50;    ///< Metres.
constexpr float kKnifeStep = 0.02f;  ///< Seconds.
constexpr float kKnifeFlight = 10;   ///< Seconds.

// Looks up through the parents, so a collider on a part of a unit finds the unit; scenery gives
// null.
IUnitBehaviour* UnitOf(const Collider& collider) {
    return collider.Owner().GetComponentInParent<IUnitBehaviour>();
}

}  // namespace

void ISticky::StickTo(SceneObject& self, Collider& thing) {
    self.SetParent(&thing.Owner(), Keep::WorldPose);
    // On a unit the thing is pulled to the middle of the object it hit and keeps its height there:
    // a local (0.4, 1.2, 0.3) becomes (0, 1.2, 0). Elsewhere it stays where it struck.
    if (UnitOf(thing)) self.SetLocalPosition({0, self.LocalPosition().y, 0});
}

void Throwable::Describe(Fields& fields) {
    ConsumableWeapon::Describe(fields);
    fields.Optional("coll", m_collider);
    fields.Optional("timeToSwung", m_timeToSwung);
    fields.Optional("timeToThrow", m_timeToThrow);
}

void Throwable::Inject(Container& services) {
    services.Fill(m_physics, m_world);
}

std::string Throwable::ToString() const {
    return fmt::format("Throwable {{ throwableType = {0}}}", m_throwableType);
}

// Adds a body when the object has none, so callers can rely on the reference.
RigidBody& Throwable::Body() {
    if (!m_body) m_body = Owner().GetOrAddComponent<RigidBody>();
    return *m_body;
}

LineRenderer* Throwable::Line() {
    return Owner().GetComponent<LineRenderer>();
}

void Throwable::OnFirstFrame() {
    Body();
}

// Clears the flags of the last throw, which makes the object usable again. The consumable should
// be set beforehand, since the owner, the parameters and the subscription all come from it.
void Throwable::EnableWeapon() {
    ConsumableWeapon::EnableWeapon();
    Log::Info("Throwable Init()");
    m_isThrown = false;
    m_isReleased = false;
    m_hasCollided = false;
    IConsumableBattle* consumable = Consumable();
    const Handle<IUnitBehaviour> owner = consumable ? consumable->Owner() : nullptr;
    if (owner && m_collider) {
        for (const auto& collider : owner->Transform().GetComponentsInChildren<Collider>()) {
            // Without this it would strike its own thrower on leaving the hand, and that would use
            // up the one collision that counts.
            if (!collider->IsTrigger()) m_collider->IgnoreCollision(*collider);
        }
    }
    if (owner && owner->UnitContext())
        m_subscribes += owner->UnitContext()->MessageBroker().Subscribe<ThrowConsumable>([this](const auto&) { Throw(); });
    Body().SetFrozen(Freeze::All);
    // Comes before PostInit, so that the kind's own set-up finds its parameters loaded.
    ApplyParameters();
    PostInit();
}

// The old buffs go even when there is no new consumable. New ones are listed at level 0 and not
// premium.
void Throwable::SetCurrentConsumable(std::shared_ptr<IConsumableBattle> consumable, bool instant) {
    ConsumableWeapon::SetCurrentConsumable(consumable, instant);
    m_buffs.clear();
    // The soldier hands it the work copy of the consumable used, which reads its buffs from the same catalogue record.
    if (!consumable) return;
    for (const BuffData* buff : consumable->Consumable().buffs) m_buffs.push_back({buff, 0, false});
}

// The value's current amount is a factor on the owner's own damage: 1.5 on a range of 10, 20, 30
// gives 15, 30, 45.
void Throwable::SetDamage(const Clamper& value) {
    IConsumableBattle* consumable = Consumable();
    const Handle<IUnitBehaviour> owner = consumable ? consumable->Owner() : nullptr;
    const Clamper own = owner && owner->Settings().Contains(Setting::Damage) ? owner->Settings()[Setting::Damage] : Clamper();
    m_damage = Clamper(own.Min() * value.Current(), own.Current() * value.Current(), own.Max() * value.Current());
}

void Throwable::ApplyParameters() {
    IConsumableBattle* consumable = Consumable();
    if (!consumable) return;
    if (const Clamper* damage = consumable->Parameters().Find(Setting::Damage)) SetDamage(*damage);
    // The force is at least 1, so a catalogue entry of zero still gives a throw.
    m_throwForce = std::max(consumable->Consumable().paramsPlacement.throwForce, 1.0f);
}

void Throwable::Fire() {
    // Set as soon as the swing begins, so firing again during it does nothing.
    if (std::exchange(m_isThrown, true)) return;
    // Started before the release, which waits on m_swing and needs to find it running.
    m_swing = Start(SwingRoutine());
    m_release = Start(ReleaseRoutine());
}

Routine Throwable::SwingRoutine() {
    MessageBroker().Publish(ThrowableSwungSignal{m_timeToSwung});
    co_await Seconds(m_timeToSwung);
    m_swing = {};
}

// Follows the swing: with 0.5 s to swing, ThrowingReleased goes out about 0.5 s after Fire. This
// routine doesn't launch the object; that is left to Throw.
Routine Throwable::ReleaseRoutine() {
    co_await Until([this] { return !m_swing.IsRunning(); });
    MessageBroker().Publish(ThrowingReleased{m_timeToThrow});
    co_await Seconds(m_timeToThrow);
    m_release = {};
}

void Throwable::Throw() {
    // Both of the soldier's models may reach the release frame: it leaves the hand once.
    if (std::exchange(m_isReleased, true)) return;
    // Set here too, because a throw may come by message without Fire on this object, and
    // OnCollisionEntered ignores anything not thrown.
    m_isThrown = true;
    Owner().SetParent(nullptr, Keep::WorldPose);
    if (auto* mount = Owner().GetComponent<MountItem>()) mount->Unmount();
    IConsumableBattle* consumable = Consumable();
    const Handle<IUnitBehaviour> owner = consumable ? consumable->Owner() : nullptr;
    // Stays zero without an owner's options, and the object then simply drops.
    Vec3 direction(0);
    if (owner && owner->UnitOptions()) {
        // Where the soldier looks, up and down too.
        const SceneObject& aim = owner->UnitOptions()->ModelController().VerticalRotationTransform();
        direction = Normalized(AngleAxis(kThrowPitch, aim.Right()) * aim.Forward());
    }
    // The body was frozen in the hand and must be loosened before it is pushed. Rotation stays
    // frozen in flight.
    Body().SetFrozen(Freeze::Rotation);
    // VelocityChange leaves mass out of it, so m_throwForce is in effect the launch speed.
    Body().AddForce(direction * m_throwForce, ForceMode::VelocityChange);
}

void Throwable::OnCollisionEntered(const Collision& collision) {
    IConsumableBattle* consumable = Consumable();
    const Handle<IUnitBehaviour> owner = consumable ? consumable->Owner() : nullptr;
    // Copies on other clients stop here, as do later bounces, so HitSomething runs once per throw
    // and on the thrower's client.
    if (!m_isThrown || m_hasCollided || !owner || !owner->IsMine() || !collision.collider) return;
    m_hasCollided = true;
    HitSomething(*collision.collider);
}

void Throwable::UpdateTrajectory(Vec3 startPos, Vec3 initialVelocity, Vec3 gravity) {
    LineRenderer* line = Line();
    // The length is divided by below, so a speed near zero draws nothing.
    if (!line || Length(initialVelocity) < 1e-5f) return;
    line->positions.assign(kPreviewPoints, startPos);
    // Makes the first step about one metre long at any speed: 20 m/s gives 0.05 s a step, and 100
    // points then cover about 5 s.
    const float dt = 1 / Length(initialVelocity);
    Vec3 position = startPos, velocity = initialVelocity;
    for (int i = 1; i <= kPreviewPoints; ++i) {
        line->positions[i - 1] = position;
        const Vec3 next = position + velocity * dt + 0.5f * gravity * dt * dt;
        if (m_physics->IsLineBlocked(position, next, LayerMask::Of({"Default"}))) {
            // Ends the line at the last point before the obstacle. A block on the first segment
            // leaves just the start point.
            line->positions.resize(i);
            return;
        }
        velocity += gravity * dt;
        position = next;
    }
}

void Grenade::Describe(Fields& fields) {
    Throwable::Describe(fields);
    fields.Optional("explosionEffectId", m_explosionEffectId);
    fields.Optional("consumablesSoundSystem", m_consumablesSoundSystem);
}

void Grenade::PostInit() {
    Init();
    // Now in the hand, and so where it is heard.
    if (auto* sounds = Sounds()) sounds->PlayHandleSound();
}

// Finds the component on first use and may still return null, so callers check.
ConsumablesSoundSystem* Grenade::Sounds() {
    if (!m_consumablesSoundSystem) m_consumablesSoundSystem = GetComponent<ConsumablesSoundSystem>();
    return m_consumablesSoundSystem.Get();
}

void Grenade::Inject(Container& services) {
    Throwable::Inject(services);
    m_effects = services.TryGet<IEffects>();
}

void Grenade::ApplyParameters() {
    Throwable::ApplyParameters();
    if (IConsumableBattle* consumable = Consumable()) {
        if (const Clamper* radius = consumable->Parameters().Find(Setting::Radius)) m_radius = radius->Max();
    }
}

// A bounce is merely heard; the explosion waits for its delay.
void Grenade::HitSomething(Collider&) {
    if (auto* sounds = Sounds()) sounds->PlayBounceSound();
}

// A grenade that is thrown but has not exploded keeps its m_setUp subscriptions, so its delay can
// still start or run out after the weapon is put away.
void Grenade::DisableWeapon() {
    if (!m_isThrown || m_exploded) return Throwable::DisableWeapon();
    m_subscribes.Clear();
}

void Grenade::Init() {
    // Drops what an earlier Init subscribed, or enabling twice would answer each signal twice.
    m_setUp.Clear();
    m_exploded = false;
    IConsumableBattle* consumable = Consumable();
    const Handle<IUnitBehaviour> owner = consumable ? consumable->Owner() : nullptr;
    if (!owner || !owner->UnitContext()) return;
    const float delay = consumable->Consumable().paramsPlacement.delayActivation;
    Broker& broker = owner->UnitContext()->MessageBroker();
    m_setUp += broker.Subscribe<ThrowableSwungSignal>([this](const auto&) {
        if (auto* sounds = Sounds()) sounds->PlayUseSound();
    });
    // The delay counts from this signal: a value of 3 goes off 3 s later, whether the grenade is
    // still flying or lies at rest.
    m_setUp += broker.Subscribe<ThrowingReleased>([this, delay](const auto&) {
        m_setUp.Clear();
        if (auto* sounds = Sounds()) sounds->PlayThrowSound();
        After(*this, delay, [this] {
            // Must come before Explode, which sets m_exploded and, for smoke, switches the object
            // off.
            if (auto* sounds = Sounds(); sounds && !m_exploded) sounds->PlayShotSound(Owner().Position());
            Explode();
        });
    });
}

void Grenade::Explode() {
    // Whichever call comes first sets it off, and later ones do nothing until Init clears the
    // flag.
    if (std::exchange(m_exploded, true)) return;
    if (m_effects) m_effects->Play(m_explosionEffectId, Owner().Position(), Quat(1, 0, 0, 0));
}

void SmokeGrenade::ApplyParameters() {
    Grenade::ApplyParameters();
    if (IConsumableBattle* consumable = Consumable()) {
        if (const Clamper* duration = consumable->Parameters().Find(Setting::Duration)) m_duration = duration->Max();
    }
}

// Replaces the base explosion and so repeats its guard. With an m_radius of 8 the cloud is a ball
// of radius 4 centred 2 above the grenade, reaching from 2 below it to 6 above.
void SmokeGrenade::Explode() {
    if (std::exchange(m_exploded, true)) return;
    const Vec3 at = Owner().Position();
    if (m_effects) m_effects->Play(m_explosionEffectId, at, Quat(1, 0, 0, 0));
    // The catalogue's radius is the cloud's breadth.
    m_world->Get<SmokeScreens>().Add(at + Vec3(0, m_radius / 4, 0), m_radius / 2, m_duration);
    // The cloud lives on in SmokeScreens for its own duration and doesn't need the grenade.
    Owner().SetActive(false);
}

void StickyGrenade::HitSomething(Collider& thing) {
    StickTo(Owner(), thing);
    // Frozen before the listener is told, so it finds the grenade already at rest.
    Body().SetFrozen(Freeze::All);
    if (onStick) onStick(*this);
}

void Knife::Inject(Container& services) {
    Throwable::Inject(services);
    m_mainCamera = services.TryGet<IMainCamera>();
}

// Aims by the camera and ignores the arguments. It leaves m_dir for Throw and m_hitPoint for
// HitSomething, so it has to run before both.
void Knife::UpdateTrajectory(Vec3, Vec3, Vec3) {
    if (!m_mainCamera) return;
    const SceneObject& camera = m_mainCamera->CameraTransform();
    const Ray ray{camera.Position(), camera.Forward()};
    // Without a hit the knife aims at the point 50 m ahead of the camera.
    m_hitPoint = ray.GetPoint(kKnifeReach);
    if (const auto hit = m_physics->Raycast(ray, kKnifeReach, m_mask)) m_hitPoint = hit->point;
    Owner().LookAt(m_hitPoint);
    float angle = 0;
    // The result is ignored because a target out of reach still gives an angle of -45, the throw
    // that carries farthest on level ground. At a speed of 20 and a gravity of -9.81 that is about
    // 41 m, so a level target at 50 m gets it.
    Ballistics::CalculateTrajectory(Owner().Position(), m_hitPoint, m_throwForce, angle, m_physics->Gravity().y);
    m_dir = AngleAxis(angle, Owner().Right()) * Owner().Forward();
    if (LineRenderer* line = Line())
        line->positions =
            Ballistics::GetBallisticPath(Owner().Position(), m_dir, m_throwForce, kKnifeStep, kKnifeFlight, m_physics->Gravity());
}

// Replaces the base throw and sets no flags, so a collision counts because Fire has set
// m_isThrown. Rotation is left free in flight.
void Knife::Throw() {
    if (!m_isMe) return;
    Body().SetFrozen(Freeze::None);
    Body().AddForce(Normalized(m_dir) * m_throwForce, ForceMode::VelocityChange);
}

void Knife::HitSomething(Collider& thing) {
    StickTo(Owner(), thing);
    if (UnitOf(thing) && onThrowableForceActivate) onThrowableForceActivate();
    // Attaching may have shifted the knife, so it is turned to the aimed point again afterwards.
    Owner().LookAt(m_hitPoint);
    if (onStick) onStick(*this);
}

// HitSomething doesn't freeze the knife; this holds it still from the next physics step on and
// clears any motion left from the impact.
void Knife::OnFixedStep() {
    if (!m_hasCollided) return;
    Body().SetFrozen(Freeze::All);
    Body().SetVelocity(Vec3(0));
    Body().SetAngularVelocity(Vec3(0));
}

}  // namespace Orv
