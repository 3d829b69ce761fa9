#pragma once

#include "engine/physics/physics.h"
#include "engine/rooms/stream.h"
#include "engine/scene/routine.h"
#include "game/combat/throwables/throwable_hit_dispatcher.h"
#include "game/combat/weapons/consumable_weapon.h"
#include "game/contracts/game_data/i_consumable.h"

namespace Engine {
class World;
class LineRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace Engine

namespace Orv {

class BuffFactory;
class ConsumablesSoundSystem;
class IEffects;
class IMainCamera;

/// Something that sticks where it lands, and tells whom it touched.
class ISticky : public virtual Object {
public:
    /// Hangs something on what it hit; on a unit it sits on the unit's upright axis.
    static void StickTo(SceneObject& self, Collider& thing);
    virtual SceneObject& StickyTransform() const = 0;
    std::function<void(ISticky&)> onStick;
    std::function<void(IUnitBehaviour&)> onUnitTouch;
};

/// A consumable that a soldier throws by hand. Firing swings and releases it on the soldier's animation; the animation's
/// release frame throws it as a free body, and its first contact, on the thrower's client only, is the kind's to handle.
class Throwable : public ConsumableWeapon {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;
    void EnableWeapon() override;
    void Fire() override;
    void SetCurrentConsumable(std::shared_ptr<IConsumableBattle> consumable, bool instant) override;
    std::string ToString() const;

    virtual void ApplyParameters();
    virtual void PostInit() {}
    virtual void Throw();
    virtual void HitSomething(Collider& thing) {}
    /// Draws the predicted flight, a metre of the first speed a step, until it meets the layer "Default".
    virtual void UpdateTrajectory(Vec3 startPos, Vec3 initialVelocity, Vec3 gravity);
    void SetDamage(const Clamper& value);

    float ThrowForce() const { return m_throwForce; }
    bool IsThrown() const { return m_isThrown; }
    bool HasCollided() const { return m_hasCollided; }
    /// Its swing or its release is under way.
    bool IsReleasing() const { return m_swing.IsRunning() || m_release.IsRunning(); }
    const Clamper& Damage() const { return m_damage; }
    const std::vector<UserBuff>& Buffs() const { return m_buffs; }
    Collider* OwnCollider() const { return m_collider.Get(); }
    Engine::RigidBody& Body();
    Engine::LineRenderer* Line();

    /// Raised by a kind that must act at once.
    std::function<void()> onThrowableForceActivate;

protected:
    void OnFirstFrame() override;
    void OnCollisionEntered(const Collision& collision) override;
    Routine SwingRoutine();
    Routine ReleaseRoutine();
    IConsumableBattle* Consumable() const { return CurrentConsumable().get(); }

    Handle<Collider> m_collider;
    float m_timeToSwung = 1;  ///< Seconds.
    float m_timeToThrow = 1;  ///< Seconds.
    ThrowableType m_throwableType = ThrowableType::None;
    LayerMask m_mask{};
    float m_throwForce = 30;  ///< Metres a second.
    bool m_isThrown = false;
    bool m_isReleased = false;  ///< It has left the hand in this use.
    bool m_hasCollided = false;
    bool m_isMe = false;
    Clamper m_damage{0, 0, 0};
    RoutineHandle m_swing, m_release;
    std::vector<UserBuff> m_buffs;
    Handle<Engine::RigidBody> m_body;
    Physics* m_physics = nullptr;
    World* m_world = nullptr;
};

/// Explodes a while after it is released, with a flash and a bang that hurt nobody. It is heard when it is taken out,
/// swung, thrown, where it first lands (on the thrower's client) and when it bursts.
class Grenade : public Throwable {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void ApplyParameters() override;
    void PostInit() override;
    void HitSomething(Collider& thing) override;
    /// Put away while it flies, it flies on until it bursts.
    void DisableWeapon() override;
    /// The set-up that lets it explode; its arguments have no effect.
    void Init();
    float Radius() const { return m_radius; }
    bool IsExploded() const { return m_exploded; }

protected:
    /// Plays its effect where it is, and stays there.
    virtual void Explode();

    ConsumablesSoundSystem* Sounds();

    int m_explosionEffectId = 4;
    float m_radius = 0;  ///< Metres.
    IEffects* m_effects = nullptr;
    Handle<ConsumablesSoundSystem> m_consumablesSoundSystem;
    Subscriptions m_setUp;
    bool m_exploded = false;
};

/// A grenade that bursts into a cloud of smoke, which hides whoever is in it or behind it while it lasts.
class SmokeGrenade final : public Grenade {
public:
    void ApplyParameters() override;
    float Duration() const { return m_duration; }

protected:
    void Explode() override;

private:
    float m_duration = 0;  ///< Seconds.
};

/// A grenade that sticks to what it hits, on a unit's upright axis, without a sound of landing.
class StickyGrenade final : public Grenade, public ISticky {
public:
    void HitSomething(Collider& thing) override;
    SceneObject& StickyTransform() const override { return Owner(); }
};

/// Flies along an aimed arc and sticks where it lands. The others' copies freeze once its owner's has stuck.
class Knife final : public Throwable, public ISticky, public StreamObserver {
public:
    void Inject(Container& services) override;
    void OnWriteStream(ValueList& stream) override { stream.emplace_back(m_hasCollided); }
    void OnReadStream(StreamReader& stream) override { m_hasCollided = stream.Read<bool>(); }
    void Throw() override;
    void HitSomething(Collider& thing) override;
    void UpdateTrajectory(Vec3, Vec3, Vec3) override;
    SceneObject& StickyTransform() const override { return Owner(); }
    Vec3 HitPoint() const { return m_hitPoint; }
    Vec3 Direction() const { return m_dir; }

private:
    void OnFixedStep() override;

    Vec3 m_hitPoint{0};  ///< Metres.
    Vec3 m_dir{0};       ///< A unit vector.
    IMainCamera* m_mainCamera = nullptr;
};

class Molotov;

/// One burning fragment of a fire bottle.
class StickyMolotov final : public Component, public ISticky {
public:
    void Describe(Fields& fields) override;
    SceneObject& StickyTransform() const override { return Owner(); }
    void Reset();
    /// The flames die out a second before the smoke.
    void SetBurningTime(float seconds);

private:
    void OnCollisionEntered(const Collision& collision) override;
    void OnTriggerEntered(Collider& other) override;
    /// The one named, or the fragment's own.
    ParticleSystem* Particles(const Handle<ParticleSystem>& named) const;

    Handle<ParticleSystem> m_pSysFlame;
    Handle<ParticleSystem> m_pSysSmoke;
    Handle<SceneObject> m_originParent;
};

/// Breaks into burning fragments that give their buffs to every unit that walks into them. Its owner's copy tells the others
/// when it has burst and where its fragments are.
class Molotov final : public Throwable, public StreamObserver {
public:
    void OnWriteStream(ValueList& stream) override;
    void OnReadStream(StreamReader& stream) override;
    bool IsExploded() const { return m_exploded; }
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void ApplyParameters() override;
    void HitSomething(Collider& thing) override;
    void Spread();
    void OnFragmentStick(ISticky& fragment);
    void OnUnitTouch(IUnitBehaviour& unit);
    int Fragments() const { return m_fragments; }
    const std::vector<Handle<StickyMolotov>>& AllFragments() const { return m_allFragments; }
    /// Put away once it has left the hand, it flies on, and its fire burns for its duration.
    void DisableWeapon() override;

private:
    void OnSwitchedOff() override;
    /// The copy of the client that throws it, which tells the others.
    bool IsOwnersCopy() const;

    std::shared_ptr<Template> m_fragmentPrefab;
    Handle<SceneObject> m_fragmentsParent;
    BuffFactory* m_buffFactory = nullptr;
    bool m_exploded = false;
    float m_radius = 0;    ///< Metres.
    float m_duration = 0;  ///< Seconds.
    int m_fragments = 0;
    std::vector<Handle<StickyMolotov>> m_allFragments;
    std::vector<Handle<StickyMolotov>> m_sticked;
    bool m_isBurntOut = false;
};

}  // namespace Orv
