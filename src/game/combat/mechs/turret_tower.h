#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

class BaseMech;
class ConsumablesSoundSystem;
class IBattleController;
class IGlobalSoundSystem;
class ILogger;
class IEffects;
class IUnitBehaviour;
class PlaceableConsumable;
struct UserBuff;

/// The gun of a laid turret or of a turret drone: it takes the first enemy in range and in sight, turns to it and, once aimed
/// within 5°, fires bursts, heard at its muzzle and where its rounds land. Only the client that answers for the device's owner
/// puts the hits into the hit stream.
class TurretTower final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetRateOfFire(double shotsPerMinute) { m_rateOfFire = shotsPerMinute; }
    void SetFireRadius(double metres) { m_fireRadius = metres; }
    void SetFireRounds(const Clamper& rounds) { m_fireRounds = rounds; }
    /// Scales the owner's damage by the device's.
    void SetDamage(const Clamper& value);
    /// Targets are not shared between clients.
    void SetTarget(int) {}

    bool TargetIsAccessible(const IUnitBehaviour* target) const;
    bool RotateToTarget();
    void WaitingTarget();
    void Attack();
    bool GetTarget();
    /// Its device has rented the model again.
    void OnRented();

    IUnitBehaviour* Target() const { return m_target.Get(); }
    double RateOfFire() const { return m_rateOfFire; }
    double FireRadius() const { return m_fireRadius; }
    const Clamper& FireRounds() const { return m_fireRounds; }
    const Clamper& Damage() const { return m_damageScaled; }
    int ShotChain() const { return m_shotChain; }
    /// The damage of one shot at a target: the sum of the device's hit-point buffs, made positive.
    static int ShotDamage(const std::vector<UserBuff>& buffs, int targetMaxHitPoints);
    /// Whether this client puts the device's hits into the hit stream.
    static bool AnswersForHits(const PlaceableConsumable& device);
    /// The same for a client that is `localActor`, `isMaster` or not, where an owner that has left counts as a bot.
    static bool AnswersForHits(bool inRoom, int localActor, bool isMaster, int ownerPlayerId, bool ownerIsBotOrGone);

private:
    void OnCreated() override;
    void OnFrame() override;
    PlaceableConsumable* Consumable() const;
    Vec3 AimPoint() const;
    float Now() const;

    Clamper m_damage;
    Handle<BaseMech> m_turret;
    Handle<SceneObject> m_firePoint, m_lookPoint, m_shotPoint, m_sleevePoint;
    double m_rateOfFire = 60;     ///< Shots a minute.
    float m_rotationSpeed = 150;  ///< Degrees a second.
    bool m_needRotateTower = false;
    double m_fireRadius = 150;  ///< Metres.
    Clamper m_fireRounds{3, 3, 4};
    LayerMask m_layersCheck = LayerMask::Of({"Terrain", "Default"});
    int m_shotEffectId = 20;
    int m_sleeveEffectId = 15;
    IBattleController* m_battleController = nullptr;
    ILogger* m_logger = nullptr;
    IEffects* m_effects = nullptr;
    IGlobalSoundSystem* m_globalSoundSystem = nullptr;
    Handle<ConsumablesSoundSystem> m_consumablesSoundSystem;
    Handle<IUnitBehaviour> m_target;
    double m_nextShootTime = 0;  ///< Room clock, seconds.
    float m_nextSearchTime = 0;  ///< Room clock, seconds.
    int m_shotChain = 0;
    mutable Handle<PlaceableConsumable> m_consumable;
    Clamper m_damageScaled;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
