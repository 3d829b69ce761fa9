#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class BotAI;
class EventInfo;
class IAttackTactic;
class IAttackTacticsChecker;
class IBattleController;
class IDispatcherStartPoints;
class IUnitBehaviour;
class IUseConsumableBotEvent;
class VehicleController;

/// Where a tank bot drives, whom it targets and when it fires: first to its team's start point, then after the nearest enemy
/// with a tactic drawn for each target, firing while its gun is reported on it.
class BotBehaviour : public virtual Object {
public:
    BotBehaviour(Container& services, BotAI& botAI);
    ~BotBehaviour() override;

    IUnitBehaviour* Target() const { return m_target.Get(); }
    /// A new target draws a new tactic; none is ignored.
    void SetTarget(IUnitBehaviour* unit);
    void SetTargetPosition(const Vec3& point);
    IAttackTactic* AttackTactic() const { return m_attackTactic; }
    bool ReachedStartingPoint() const { return m_reachedStartingPoint; }
    IUseConsumableBotEvent* ConsumableUse() const { return m_useConsumable.get(); }

    /// Hears the battle's events while it is its brain's behaviour.
    void Subscribe();
    void Unsubscribe();

    virtual void Update();
    virtual IUnitBehaviour* GetTarget() const;
    virtual void UnitTakesDamage(int victimId, int attackerId);
    virtual void OnBattleStart();
    void OnCritHit(VehicleController& attacker);
    void OnVehicleLeftTheGame(int playerId);
    void OnUnitKilled(const EventInfo& info);
    void NowImMaster();
    void Shooting();

protected:
    BotAI& m_botAI;
    std::shared_ptr<IUseConsumableBotEvent> m_useConsumable;

private:
    void OnUnitTakesDamage(const EventInfo& info);
    bool StartPointStep();
    /// True once the wait has run out; it keeps saying so until it is restarted.
    static bool RanOut(float& wait);
    void RestartTargetTimer();
    void RegisterConsumables();

    IBattleController* m_battleController = nullptr;
    Handle<IUnitBehaviour> m_target;
    float m_findingTargetWait = 0;  ///< Unscaled seconds.
    float m_shootingWait = 0;       ///< Unscaled seconds.
    Vec3 m_targetPosition{0};       ///< Metres.
    Vec3 m_startPoint{0};           ///< Metres.
    bool m_reachedStartingPoint = true;
    std::shared_ptr<IAttackTacticsChecker> m_attackTacticsChecker;
    IAttackTactic* m_attackTactic = nullptr;
    IDispatcherStartPoints* m_startPoints = nullptr;
    std::vector<int> m_consumables;
    int m_id = -1;
};

/// A bot that stands as a target.
class TargetBehaviour final : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
};

/// A bot that fights by the common tactics.
class FighterBehaviour final : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
};

/// A bot that presses the attack; once it is gone, its brain asks for no consumable any more.
class AgressorBehaviour final : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
    ~AgressorBehaviour() override;
};

/// Only turns on the spot.
class RotateInPlaceBehaviour final : public BotBehaviour {
public:
    using BotBehaviour::BotBehaviour;
    void Update() override;
    void UnitTakesDamage(int, int) override {}
    void OnBattleStart() override {}
};

/// A bot of the first battle: it drives from one of the lesson's points to another at random, and neither targets nor fires.
class TutorialBehaviour final : public BotBehaviour {
public:
    TutorialBehaviour(Container& services, BotAI& botAI, std::vector<Vec3> points);
    void Update() override;
    void UnitTakesDamage(int, int) override {}
    void OnBattleStart() override {}

private:
    void DriveToAnyPoint();

    std::vector<Vec3> m_points;
};

}  // namespace Orv
