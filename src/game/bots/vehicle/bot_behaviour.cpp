/*
 * Runs a tank bot's fight: whom it goes for, when it fires and how it responds to battle events.
 * Update first sees the bot to its starting point, then lets the drawn tactic drive, renews the
 * target and shoots. Event handlers change the same target and state between updates. Subscribe is
 * separate from construction, whereas the destructor always unsubscribes. The derived behaviours
 * at the end replace Update with simpler routines.
 */
#include "game/bots/vehicle/bot_behaviour.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/bots/conditions/bot_conditions.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/vehicle/attack_tactics.h"
#include "game/bots/vehicle/tank_bot_ai.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/contracts/vehicles/tank_left_the_game.h"
#include "game/foundation/events/dispatcher.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {
namespace {

constexpr int kDispatcherOrder = 4;
constexpr int kRevengeDraws = 100;

}  // namespace

BotBehaviour::BotBehaviour(Container& services, BotAI& botAI) : m_botAI(botAI) {
    m_battleController = &services.Get<IBattleController>();
    m_attackTacticsChecker = services.Make<AttackTacticsChecker>();
    m_startPoints = services.TryGet<IDispatcherStartPoints>();
    m_useConsumable = botAI.ConsumableUse();
    // Without a unit the id is -1. It must be set before RegisterConsumables, which passes it on.
    m_id = botAI.Unit() ? botAI.Unit()->PlayerID() : -1;
    RegisterConsumables();
}

BotBehaviour::~BotBehaviour() {
    // The handlers refer to this object and must not remain in the dispatcher after it is gone.
    Unsubscribe();
}

// Also run by NowImMaster, so the ids are read afresh from the controller. Without a controller
// the list is empty.
void BotBehaviour::RegisterConsumables() {
    const BotController* player = m_botAI.PlayerController();
    m_consumables = player ? player->ConsumableIds() : std::vector<int>();
    if (m_useConsumable)
        m_useConsumable->ToNotifyWhenToUseConsumables(m_id, m_consumables, [this](int id) { m_botAI.UseConsumable(id); });
}

void BotBehaviour::Subscribe() {
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, &BotBehaviour::OnUnitTakesDamage);
    Dispatcher::Subscribe(
        EventId::TankLeftTheGame, *this, [this](const TankLeftTheGame& leaver) { OnVehicleLeftTheGame(leaver.playerId); },
        kDispatcherOrder);
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] { OnBattleStart(); });
    Dispatcher::Subscribe(EventId::NowImMaster, *this, [this] { NowImMaster(); }, kDispatcherOrder);
}

void BotBehaviour::Unsubscribe() {
    for (const EventId id : {EventId::UnitTakesDamage, EventId::TankLeftTheGame, EventId::BattleStart, EventId::NowImMaster})
        Dispatcher::Unsubscribe(id, *this);
}

void BotBehaviour::SetTarget(IUnitBehaviour* unit) {
    // A search that found nobody leaves the old target, its tactic and the timer as they were.
    if (!unit) return;
    m_target = unit;
    // Drawn even if the unit is the same, so the approach can change at each renewal. The draw may
    // give none, and then no tactic drives the bot.
    m_attackTactic = m_attackTacticsChecker->GetTactic();
    if (m_attackTactic) m_attackTactic->NewTarget(m_botAI, *unit);
    RestartTargetTimer();
}

void BotBehaviour::SetTargetPosition(const Vec3& point) {
    m_targetPosition = point;
    m_botAI.MoveTo(point, false);
}

bool BotBehaviour::RanOut(float& wait) {
    // The wait is left alone once it is due, so the answer stays true until the caller sets a new
    // one. From 0.05 with ticks of 0.02 it goes to 0.03, 0.01 and then true. Unscaled time keeps
    // it independent of the game's speed.
    if (wait - Time::UnscaledDelta() <= 0) return true;
    wait -= Time::UnscaledDelta();
    return false;
}

void BotBehaviour::RestartTargetTimer() {
    constexpr int kFrom = 100;
    constexpr int kTo = 200;
    constexpr float kTenth = 0.1f;
    // Ten to just under twenty seconds.
    m_findingTargetWait = static_cast<float>(Random::Logic().Range(kFrom, kTo)) * kTenth;
}

IUnitBehaviour* BotBehaviour::GetTarget() const {
    const VehicleController* own = m_botAI.Unit();
    IUnitBehaviour* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& [playerId, unit] : m_battleController->Units()) {
        // The test for a missing own unit must precede the team comparison, which reads it.
        // Without an own unit everybody is skipped and the result is null.
        if (!unit || unit.Get() == own || !own || unit->Team() == own->Team() || unit->IsDead()) continue;
        const float distance = SqrLength(unit->Transform().Position() - own->Transform().Position());
        // Squared distances suffice for comparing. At equal distance the unit met first stays.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = unit.Get();
        }
    }
    return nearest;
}

void BotBehaviour::Update() {
    // On the update in which the bot arrives, the rest of the method already runs.
    if (!m_reachedStartingPoint) m_reachedStartingPoint = StartPointStep();
    if (!m_reachedStartingPoint) return;
    if (m_attackTactic) m_attackTactic->Update();
    const bool findsTarget = m_botAI.CurrentState && m_botAI.CurrentState->doFindTarget;
    // The timer runs only in states that look for targets; in others, just a missing or dead
    // target brings a new search.
    const bool timeToLook = findsTarget && RanOut(m_findingTargetWait);
    if (timeToLook || !m_target || m_target->IsDead()) SetTarget(GetTarget());
    Shooting();
}

bool BotBehaviour::StartPointStep() {
    if (m_botAI.EndedMove()) return true;
    if (!m_botAI.TargetAimed || RanOut(m_findingTargetWait)) {
        // Assigned directly, not through SetTarget, because a newly drawn tactic would order its
        // own move and divert the bot from its starting point.
        m_target = GetTarget();
        RestartTargetTimer();
    }
    Shooting();
    return false;
}

void BotBehaviour::Shooting() {
    // The pause runs down only while the bot is aimed, so losing the aim suspends it.
    if (!m_botAI.TargetAimed || !RanOut(m_shootingWait)) return;
    constexpr int kFrom = 200;
    constexpr int kTo = 800;
    constexpr float kThousandth = 0.001f;
    // From 0.2 to just under 0.8 seconds. It is renewed before the target is checked, so a dead
    // target uses up the turn as well.
    m_shootingWait = static_cast<float>(Random::Logic().Range(kFrom, kTo)) * kThousandth;
    if (m_target && !m_target->IsDead()) m_botAI.Fire();
}

void BotBehaviour::OnUnitTakesDamage(const EventInfo& info) {
    const auto hit = ShellHitOf(info);
    if (hit && hit->victimId == m_id) UnitTakesDamage(hit->victimId, hit->attackerId);
}

void BotBehaviour::UnitTakesDamage(int, int attackerId) {
    const int draw = Random::Logic().Range(0, kRevengeDraws);
    // A chance of 30 lets draws 0 to 29 through, 30 in 100. A chance of 0 never reacts, and 100
    // always does.
    if (!m_botAI.BotSettings() || m_botAI.BotSettings()->Tuning().targetBotRevengeChance <= static_cast<float>(draw)) return;
    // A bot already taking revenge keeps its target, however many others hit it.
    if (m_botAI.CurrentState == m_botAI.RevengeStateOf.get()) return;
    // The state changes below even if the attacker isn't found; the bot then keeps its former
    // target.
    if (const auto* attacker = m_battleController->Units().Find(attackerId)) SetTarget(attacker->Get());
    m_botAI.SetState(m_botAI.RevengeStateOf.get(), false);
}

void BotBehaviour::OnCritHit(VehicleController& attacker) {
    // Unlike ordinary damage, this needs no draw and switches target even during revenge.
    SetTarget(&attacker);
    if (m_botAI.CurrentState != m_botAI.RevengeStateOf.get()) m_botAI.SetState(m_botAI.RevengeStateOf.get(), false);
}

void BotBehaviour::OnVehicleLeftTheGame(int playerId) {
    // Only the departure of the present target matters; the bot then looks for another and gives
    // up its revenge.
    if (!m_target || m_target->PlayerID() != playerId || !m_botAI.Unit()) return;
    SetTarget(GetTarget());
    m_botAI.SetState(m_botAI.NormalStateOf.get(), false);
}

void BotBehaviour::OnUnitKilled(const EventInfo& info) {
    const auto hit = ShellHitOf(info);
    if (!m_target || !hit || hit->victimId != m_target->PlayerID()) return;
    SetTarget(GetTarget());
    m_botAI.SetState(m_botAI.NormalStateOf.get(), false);
}

void BotBehaviour::OnBattleStart() {
    const VehicleController* own = m_botAI.Unit();
    if (!own || !m_startPoints || !m_startPoints->ExistsPoints(own->Team())) return;
    m_startPoint = m_startPoints->GetPoint(own->Team());
    // Sends Update back to StartPointStep until the move ordered below has ended.
    m_reachedStartingPoint = false;
    SetTargetPosition(m_startPoint);
}

void BotBehaviour::NowImMaster() {
    RegisterConsumables();
}

AgressorBehaviour::~AgressorBehaviour() {
    if (m_useConsumable) m_useConsumable->UnsubscribeAll();
}

void RotateInPlaceBehaviour::Update() {
    // Replaces the base update entirely, so this bot neither seeks targets nor shoots.
    m_botAI.Rotate(1);
}

TutorialBehaviour::TutorialBehaviour(Container& services, BotAI& botAI, std::vector<Vec3> points)
    : BotBehaviour(services, botAI), m_points(std::move(points)) {
    // Must wait until the base and the points are ready, since it uses both.
    DriveToAnyPoint();
}

void TutorialBehaviour::Update() {
    if (m_botAI.EndedMove()) DriveToAnyPoint();
}

void TutorialBehaviour::DriveToAnyPoint() {
    if (m_points.empty()) return;
    // The upper bound is exclusive, so the size is right. The same point may be drawn twice
    // running.
    SetTargetPosition(m_points[Random::Logic().Range(0, static_cast<int>(m_points.size()))]);
}

}  // namespace Orv
