/*
 * Runs a bot vehicle's decisions: a state says what it is doing, a behaviour says where to go and
 * whom to fight, and a mover supplies the sticks. Update takes the mover's axes, looks for an
 * enemy that one shot would kill, then runs the state and the behaviour; the vehicle reads the
 * resulting axes and fire button. States and behaviour meet through the behaviour's target.
 * Updates do nothing once the vehicle is dead or the battle has ended.
 */
#include "game/bots/vehicle/tank_bot_ai.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/bots/conditions/bot_conditions.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/vehicle/bot_behaviour.h"
#include "game/bots/vehicle/tank_bot_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/foundation/events/dispatcher.h"
#include "game/vehicles/navigation/bot_mover.h"
#include "game/vehicles/turret_controller.h"

namespace Orv {
namespace {

/// Metres within which a move to the same place is not begun again.
constexpr float kSqrNearEnough = 4;
constexpr float kNavMeshWait = 1;  ///< Seconds.

}  // namespace

BotState::BotState(BotAI& botAI) : m_botAI(botAI), m_thisVehicle(botAI.Unit()) {}

// Ends every routine on the vehicle, not just those of this state, so nothing begun earlier runs
// on into the next state.
void BotState::OnFinish() {
    if (m_thisVehicle) m_thisVehicle->StopAllRoutines();
}

void BotState::OnStart() {
    m_botAI.OnStateChange();
}

void NormalState::OneShotEnemyFound(VehicleController& vehicle) {
    // The target goes in before the state change, since OneShotKillState falls back to normal on
    // entry when the behaviour has none.
    if (m_botAI.CurrentBehaviour) m_botAI.CurrentBehaviour->SetTarget(&vehicle);
    m_botAI.SetState(m_botAI.OneShotKillStateOf.get(), false);
}

void RevengeState::OnStart() {
    const BotTuning& tuning = m_botAI.BotSettings()->Tuning();
    // Drawn anew on each entry: with delays of 2 and 5 seconds, one revenge may last 2.4 and the
    // next 4.1.
    m_revengeTime = Random::Logic().Range(tuning.minRevengeDelay, tuning.maxRevengeDelay);
    BotState::OnStart();
}

void RevengeState::Update() {
    m_revengeTime -= Time::UnscaledDelta();
    if (m_revengeTime <= 0 || !m_botAI.CurrentBehaviour || !m_botAI.CurrentBehaviour->Target())
        m_botAI.SetState(m_botAI.NormalStateOf.get(), false);
}

void OneShotKillState::OnStart() {
    if (m_botAI.CurrentBehaviour && m_botAI.CurrentBehaviour->Target()) return BotState::OnStart();
    m_botAI.SetState(m_botAI.NormalStateOf.get(), false);
}

void OneShotKillState::Update() {
    if (!m_thisVehicle || m_thisVehicle->IsDead()) return;
    const IUnitBehaviour* target = m_botAI.CurrentBehaviour ? m_botAI.CurrentBehaviour->Target() : nullptr;
    if (!target || target->IsDead()) m_botAI.SetState(m_botAI.NormalStateOf.get(), false);
}

// A vehicle that is not a TankBotControllerBK leaves m_unitAsBot null, and then MoveTo, Fire,
// UseConsumable and Update have no effect.
BotAI::BotAI(Container& services, VehicleController& vehicle)
    : m_unit(vehicle), m_unitAsBot(dynamic_cast<TankBotControllerBK*>(&vehicle)) {
    m_mainData = &services.Get<IMainData>();
    m_battleController = &services.Get<IBattleController>();
    m_botSettings = services.TryGet<IBotSettings>();
    m_baseDispatcher = services.TryGet<IBaseDispatcher>();
    m_playerListController = &services.Get<IPlayerListController>();
    m_botMover = services.Make<BotMoverSimple>();
    m_seekerPointOnNavMesh = services.TryGet<ISeekerPointOnNavMesh>("SeekerPointOnNavMeshByOuterObstacle");
    m_useConsumable = services.Make<UseConsumableBotEvent>();
    if (m_baseDispatcher) m_baseDispatcher->AddSubscriber(*this);
    // The states and behaviours are handed this brain while it is still being built, so the
    // services and the shared consumable event above must be in place first.
    NormalStateOf = std::make_unique<NormalState>(*this);
    RevengeStateOf = std::make_unique<RevengeState>(*this);
    OneShotKillStateOf = std::make_unique<OneShotKillState>(*this);
    TargetBehaviour = std::make_unique<Orv::TargetBehaviour>(services, *this);
    FighterBehaviour = std::make_unique<Orv::FighterBehaviour>(services, *this);
    AgressorBehaviour = std::make_unique<Orv::AgressorBehaviour>(services, *this);
    RotateInPlaceBehaviour = std::make_unique<Orv::RotateInPlaceBehaviour>(services, *this);
    CurrentBehaviour = TargetBehaviour.get();
    Dispatcher::Subscribe(EventId::BattleEnd, *this, [this] { BattleEnded(); });
    if (const auto* tutorial = services.TryGet<IBattleTutorial>())
        TutorialBehaviour = std::make_unique<Orv::TutorialBehaviour>(services, *this, tutorial->BotPoints());
}

BotAI::~BotAI() {
    Dispatcher::Unsubscribe(EventId::BattleEnd, *this);
}

void BotAI::Init(BotBehaviours behaviour) {
    if (!m_botSettings) return Log::Error("botSettings == NULL!!!");
    InitBotBehaviours(behaviour);
    // Started after the behaviour is set, because SetBotBehaviour stops the vehicle's routines and
    // would end this one too.
    if (m_unit) m_unit->Start(WaitForNavMesh());
}

void BotAI::InitBotBehaviours(BotBehaviours behaviour) {
    switch (behaviour) {
    case BotBehaviours::Target: return SetBotBehaviour(*TargetBehaviour);
    case BotBehaviours::Fighter: return SetBotBehaviour(*FighterBehaviour);
    case BotBehaviours::Agressor: return SetBotBehaviour(*AgressorBehaviour);
    case BotBehaviours::TutorialBot:
        // Outside the first battle there is no such behaviour to take.
        if (TutorialBehaviour) SetBotBehaviour(*TutorialBehaviour);
        return;
    case BotBehaviours::RotateInPlace: return SetBotBehaviour(*RotateInPlaceBehaviour);
    default: return;
    }
}

void BotAI::SetBotBehaviour(BotBehaviour& behaviour) {
    CurrentBehaviour = &behaviour;
    if (m_unit) m_unit->StopAllRoutines();
    SetState(NormalStateOf.get(), false);
}

Routine BotAI::WaitForNavMesh() {
    co_await Seconds(kNavMeshWait);
    SetState(NormalStateOf.get(), false);
}

// Changes state, with a stack for going back. From normal, entering revenge with saveCurrentState
// pushes normal; a later call without it pops normal and enters that. While the stack holds
// anything, a call without saving enters the saved state and not newState. A null state, the
// current state or a dead vehicle leaves everything as it was.
void BotAI::SetState(BotState* newState, bool saveCurrentState) {
    if (!newState || IsDestroyed() || newState == CurrentState) return;
    if (CurrentState) CurrentState->OnFinish();
    BotState* entered = newState;
    if (saveCurrentState && CurrentState) {
        m_botStateStack.push_back(CurrentState);
    } else if (!saveCurrentState && !m_botStateStack.empty()) {
        entered = m_botStateStack.back();
        m_botStateStack.pop_back();
    }
    // Assigned before OnStart, which may itself call SetState, as OneShotKillState does; that
    // inner call must see this state as the one to finish.
    CurrentState = entered;
    CurrentState->OnStart();
}

void BotAI::MoveTo(const Vec3& point, bool force) {
    if (!m_unitAsBot) return;
    targetMove = point;
    // Both sides are squared: 4 means 2 metres, so without force a point 1.5 metres off (2.25) is
    // skipped and one 3 metres off (9) is driven to.
    if (SqrLength(Position() - point) < kSqrNearEnough && !force) return;
    if (m_botMover->BeginMove(*m_unitAsBot, point, m_unit->Transform().Forward())) stopped = false;
}

void BotAI::MoveTo(const IMovable* unit, bool force) {
    if (!m_unitAsBot || !unit) return;
    bool found = false;
    const Vec3 onMesh =
        m_seekerPointOnNavMesh ? m_seekerPointOnNavMesh->GetFirstPointOnNavMesh(unit, m_unitAsBot->AreaMask(), found) : Vec3(0);
    targetMove = found ? onMesh : unit->Transform().Position();
    if (SqrLength(Position() - targetMove) < kSqrNearEnough && !force) return;
    if (m_botMover->BeginMove(*m_unitAsBot, targetMove, unit->Transform().Forward())) stopped = false;
}

// Zeroes the sticks, as the vehicle would otherwise go on with the last values. The mover is not
// told, so ContinueMove can take up a move that has not ended.
void BotAI::StopMove() {
    botXAxisControl = botYAxisControl = 0;
    stopped = true;
}

bool BotAI::ContinueMove() {
    if (m_botMover->EndedMove()) return false;
    stopped = false;
    return true;
}

bool BotAI::UseConsumable(int consumableId) {
    return m_unitAsBot && m_unitAsBot->UseConsumableById(consumableId);
}

void BotAI::Update() {
    if (!m_unit || m_unit->IsDead() || !m_unitAsBot || m_battleEnded) return;
    if (!stopped) {
        if (m_botMover->EndedMove()) {
            StopMove();
        } else if (m_botMover->ThisUnitIsMovingNow(*m_unitAsBot)) {
            const InputAxes axes = m_botMover->GetAxes();
            botXAxisControl = axes.AxisX;
            botYAxisControl = axes.AxisY;
        } else {
            Log::Error("Метод BeginMove был вызван для одного юнита, а GetAxes используется для другого");
            StopMove();
        }
    }
    LookForOneShotEnemy();
    if (CurrentState) CurrentState->Update();
    // Runs last, so a Rotate or StopMove from the behaviour overrides the mover's axes taken
    // above.
    if (CurrentBehaviour) CurrentBehaviour->Update();
}

// Weighs the gun's lowest damage against hit points plus armour, so that even the weakest roll
// would do: with a minimum of 300, an enemy at 220 and 60 (280) qualifies and one at 250 and 60
// (310) does not. The first match in the order of Units() is taken, not the nearest.
void BotAI::LookForOneShotEnemy() {
    if (CurrentState != NormalStateOf.get() || !m_botSettings) return;
    const Clamper* damage = m_unit->Settings().Find(Setting::Damage);
    if (!damage) return;
    const float reach = m_botSettings->Tuning().OneShotTargetCheckSqrDistance();
    for (const auto& [playerId, unit] : m_battleController->Units()) {
        if (!unit || unit.Get() == m_unit.Get() || unit->Team() == m_unit->Team() || unit->IsDead()) continue;
        if (SqrLength(unit->Transform().Position() - Position()) > reach) continue;
        auto* vehicle = dynamic_cast<VehicleController*>(unit.Get());
        const IHPSystem* hitPoints = vehicle ? vehicle->HPSystem() : nullptr;
        if (!hitPoints || static_cast<float>(hitPoints->HitPoints() + hitPoints->Armor()) > damage->Min()) continue;
        return CurrentState->OneShotEnemyFound(*vehicle);
    }
}

// The button counts as pressed until a shot leaves the gun. A refused shot keeps it pressed and
// stops a running burst.
void BotAI::Fire() {
    if (!m_unitAsBot) return;
    botFireButtonPressed = true;
    SceneObject* shotPoint = m_unitAsBot->TurretController() ? m_unitAsBot->TurretController()->ShotPoint() : nullptr;
    if (m_unitAsBot->IsRequirePrimaryFire() && shotPoint && m_unitAsBot->PrimaryFire(shotPoint->Rotation())) {
        botFireButtonPressed = false;
        if (!m_unitAsBot->IsFiring()) m_unitAsBot->StartBurst();
        return;
    }
    if (m_unitAsBot->IsFiring()) m_unitAsBot->StopBurst();
}

void BotAI::OnBotDestroy() {
    if (CurrentBehaviour) CurrentBehaviour->Unsubscribe();
}

void BotAI::OnBotAimed(int player, int, bool isAimed, bool) {
    // Reports about other aimers are dropped; the flag holds until the next report about this one.
    if (m_unit && player == m_unit->PlayerID()) TargetAimed = isAimed;
}

BotController* BotAI::PlayerController() const {
    return m_unit ? dynamic_cast<BotController*>(m_playerListController->GetPlayerController(m_unit->PlayerID())) : nullptr;
}

bool BotAI::EndedMove() const {
    return m_botMover->EndedMove();
}

Vec3 BotAI::Position() const {
    return m_unit ? m_unit->Transform().Position() : Vec3(0);
}

// A dead vehicle counts as destroyed even while its object still exists, which keeps SetState from
// changing states after death.
bool BotAI::IsDestroyed() const {
    return !m_unit || m_unit->IsDead();
}

}  // namespace Orv
