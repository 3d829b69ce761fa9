#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class BotAI;
class BotBehaviour;
class BotController;
class IBaseDispatcher;
class IBattleController;
class IBotMover;
class IBotSettings;
class IMainData;
class IMovable;
class IPlayerListController;
class ISeekerPointOnNavMesh;
class IUnitBehaviour;
class IUseConsumableBotEvent;
class TankBotControllerBK;
class VehicleController;
struct EventInfo_U;

/// What a tank bot is doing at the moment; its behaviour reads the flags.
class BotState : public virtual Object {
public:
    explicit BotState(BotAI& botAI);
    virtual void OnFinish();
    virtual void OnStart();
    virtual void OneShotEnemyFound(VehicleController&) {}
    virtual void Update() = 0;

    bool doStuckChecking = true;
    bool doFindPosition = true;
    /// The behaviour re-picks its target on its timer only while this holds.
    bool doFindTarget = true;

protected:
    BotAI& m_botAI;
    Handle<VehicleController> m_thisVehicle;
};

/// Drives and fights as the behaviour says.
class NormalState final : public BotState {
public:
    using BotState::BotState;
    void OneShotEnemyFound(VehicleController& vehicle) override;
    void Update() override {}
};

/// Keeps the attacker as its target for a while.
class RevengeState final : public BotState {
public:
    explicit RevengeState(BotAI& botAI) : BotState(botAI) { doFindTarget = false; }
    void OnStart() override;
    void Update() override;
    float RevengeTime() const { return m_revengeTime; }

private:
    float m_revengeTime = 0;  ///< Unscaled seconds left.
};

/// Stays on a target that one shot can kill until it dies.
class OneShotKillState final : public BotState {
public:
    explicit OneShotKillState(BotAI& botAI) : BotState(botAI) { doFindPosition = doFindTarget = false; }
    void OnStart() override;
    void Update() override;
};

/// The brain of a bot's vehicle: takes the mover's sticks, runs its state and its behaviour, and presses the fire button.
class BotAI : public SubscriberBase {
public:
    BotAI(Container& services, VehicleController& vehicle);
    ~BotAI() override;
    std::string Description() const override { return "[BotAI]"; }
    void Reaction(Message, const Parameters&) override {}

    virtual void OnStateChange() {}
    virtual void Fire();
    virtual void Update();
    virtual void OnBotDestroy();
    virtual void OnBotTakesDamage() {}
    virtual void OnBotAimed(int player, int target, bool isAimed, bool isWeaponReady);

    void Init(BotBehaviours behaviour);
    void InitBotBehaviours(BotBehaviours behaviour);
    void SetBotBehaviour(BotBehaviour& behaviour);
    void SetState(BotState* newState, bool saveCurrentState);
    void MoveTo(const Vec3& point, bool force = false);
    void MoveTo(const IMovable* unit, bool force = false);
    void Rotate(float x) { botXAxisControl = x; }
    void StopMove();
    bool ContinueMove();
    bool UseConsumable(int consumableId);

    BotController* PlayerController() const;
    bool EndedMove() const;
    Vec3 TargetMove() const { return targetMove; }
    const IBotSettings* BotSettings() const { return m_botSettings; }
    IBattleController& BattleController() const { return *m_battleController; }
    IMainData& MainData() const { return *m_mainData; }
    IPlayerListController& PlayerList() const { return *m_playerListController; }
    Vec3 Position() const;
    bool IsDestroyed() const;
    float XAxisControl() const { return botXAxisControl; }
    float YAxisControl() const { return botYAxisControl; }
    bool FireButtonPressed() const { return botFireButtonPressed; }
    bool IsStoped() const { return stopped; }
    VehicleController* Unit() const { return m_unit.Get(); }
    TankBotControllerBK* UnitAsBot() const { return m_unitAsBot.Get(); }
    IBotMover& Mover() const { return *m_botMover; }
    /// Tells the behaviours when one of the bot's consumables may be used; they share it.
    const std::shared_ptr<IUseConsumableBotEvent>& ConsumableUse() const { return m_useConsumable; }

    BotState* CurrentState = nullptr;
    std::unique_ptr<BotState> NormalStateOf;
    std::unique_ptr<BotState> RevengeStateOf;
    std::unique_ptr<BotState> OneShotKillStateOf;
    BotBehaviour* CurrentBehaviour = nullptr;
    std::unique_ptr<BotBehaviour> TargetBehaviour;
    std::unique_ptr<BotBehaviour> FighterBehaviour;
    std::unique_ptr<BotBehaviour> AgressorBehaviour;
    std::unique_ptr<BotBehaviour> RotateInPlaceBehaviour;
    /// Made only in the first battle.
    std::unique_ptr<BotBehaviour> TutorialBehaviour;
    /// The gun is reported on a target.
    bool TargetAimed = false;

protected:
    float botXAxisControl = 0;  ///< -1 to 1: the steering that the bot asks for.
    float botYAxisControl = 0;  ///< -1 to 1: the throttle that the bot asks for.
    bool stopped = true;
    Vec3 targetMove{0};
    bool botFireButtonPressed = false;

private:
    void BattleEnded() { m_battleEnded = true; }
    /// An enemy vehicle near enough whose life one shot of the gun takes puts a normal bot onto it until it dies.
    void LookForOneShotEnemy();
    Routine WaitForNavMesh();

    Handle<VehicleController> m_unit;
    Handle<TankBotControllerBK> m_unitAsBot;
    bool m_battleEnded = false;
    std::vector<BotState*> m_botStateStack;
    IMainData* m_mainData = nullptr;
    IBattleController* m_battleController = nullptr;
    const IBotSettings* m_botSettings = nullptr;
    IBaseDispatcher* m_baseDispatcher = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    std::shared_ptr<IBotMover> m_botMover;
    std::shared_ptr<IUseConsumableBotEvent> m_useConsumable;
    ISeekerPointOnNavMesh* m_seekerPointOnNavMesh = nullptr;
};

/// The brain on the master client.
class TankBotAI : public BotAI {
public:
    static constexpr int kWalkableArea = 1;

    using BotAI::BotAI;
    void OnStateChange() override { botFireButtonPressed = false; }
};

/// The brain on the other clients: it neither drives nor fires.
class DummyTankBotAI final : public TankBotAI {
public:
    using TankBotAI::TankBotAI;
    void Fire() override {}
    void Update() override {}
};

}  // namespace Orv
