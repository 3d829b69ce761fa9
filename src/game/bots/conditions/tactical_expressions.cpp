/*
 * Samples the battle into integers for each player and evaluates the tactical expressions on them.
 * DataExpressions::Update refreshes health, position, distance to enemies and who aims at whom.
 * Each expression picks one of these values and compares it with the number from its parameters.
 * Expressions about a goal first find the unit's target through Goal and are false without one.
 * MakeExpressionFactories lists the expressions that a model can name.
 */
#include "game/bots/conditions/tactical_expressions.h"

#include <limits>

#include "engine/inject/container.h"
#include "game/combat/aiming/aim_point_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

// The largest int is the starting point for the minimum in Update, and with no enemy it remains
// and exceeds any smaller radius.
constexpr int kNoEnemy = std::numeric_limits<int>::max();

// Distances stay squared to save the root, so thresholds must be squared as well. An offset of (3,
// 0, 4) gives 25, to be compared with 5 squared.
int SqrDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return ToInt(Dot(d, d));
}

}  // namespace

bool Compare(int measured, Operator op, int number) {
    switch (op) {
    case Operator::Equals: return measured == number;
    case Operator::NotEquals: return measured != number;
    case Operator::More: return measured > number;
    case Operator::MoreEquals: return measured >= number;
    case Operator::Less: return measured < number;
    case Operator::LessEquals: return measured <= number;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

Operator TacticalExpressionParams::Operator() const {
    if (op == "<>") return Operator::NotEquals;
    if (op == "<") return Operator::Less;
    if (op == "<=") return Operator::LessEquals;
    if (op == ">") return Operator::More;
    if (op == ">=") return Operator::MoreEquals;
    // Any text not matched above means equality, including "=" and a misspelt operator.
    return Operator::Equals;
}

std::string KeyOf(const TacticalExpressionModel& model) {
    // Uses the operator as written, not as parsed: "=" and "==" both mean Equals but give two keys
    // and so two conditions.
    return fmt::format("{0}_{1}_{2}", model.type, model.op, model.value);
}

void DataExpressions::Inject(Container& services) {
    m_battleController = services.TryGet<IBattleController>();
}

void DataExpressions::Update() {
    if (!m_battleController) return;
    const auto& units = m_battleController->Units();
    for (const auto& [player, unit] : units) {
        if (!unit) continue;
        UnitData& data = m_data.try_emplace(player, UnitData{.playerId = player, .unitClass = unit->Class()}).first->second;
        const Clamper& hitPoints = unit->Settings()[Setting::HP];
        const float range = hitPoints.Max() - hitPoints.Min();
        // Health is taken as a share of the span between minimum and maximum: with 0, 400 and a
        // current value of 100 it is 25. An empty span yields 0 instead of a division by zero.
        data.hpPercent = range <= 0 ? 0 : ToInt((hitPoints.Current() - hitPoints.Min()) / range * 100);
        data.position = unit->Transform().Position();
        data.sqrDistanceToNearestEnemy = kNoEnemy;
        for (const auto& [other, enemy] : units) {
            // The team test also leaves out the unit itself, whose distance of 0 would otherwise
            // win.
            if (enemy && enemy->Team() != unit->Team())
                data.sqrDistanceToNearestEnemy =
                    std::min(data.sqrDistanceToNearestEnemy, SqrDistance(data.position, enemy->Transform().Position()));
        }
        data.debufNotFire = false;
        data.detected = unit->IsDetected();
        data.fire = false;
        const IUnitBehaviour* target = unit->AimPoint().Target();
        // A dead target counts as none, so aiming at a wreck makes nobody an attacker.
        NewTargetAttack(player, target && !target->IsDead() ? target->PlayerID() : -1);
    }
}

// Keeps two maps in step: who each player aims at, and who aims at each player. When player 2
// turns from 5 to 8, 2 leaves the list of 5 and joins that of 8. An unchanged victim returns
// early, which keeps a player from being listed twice.
void DataExpressions::NewTargetAttack(int player, int victim) {
    const auto [entry, isNew] = m_playerAttacks.try_emplace(player, -1);
    if (entry->second == victim) return;
    if (entry->second != -1) std::erase(m_playerAttacked[entry->second], player);
    entry->second = victim;
    if (victim != -1) m_playerAttacked[victim].push_back(player);
}

// Needs both a sample and a unit that is alive now, since samples of players who died or left are
// not removed.
bool DataExpressions::Exists(int player) const {
    if (!m_data.contains(player) || !m_battleController) return false;
    const Handle<IUnitBehaviour> unit = m_battleController->Units().ValueOr(player, nullptr);
    return unit && !unit->IsDead();
}

int DataExpressions::GetTarget(int player) const {
    const auto entry = m_playerAttacks.find(player);
    return entry == m_playerAttacks.end() ? -1 : entry->second;
}

int DataExpressions::NumberOfAttackers(int player) const {
    const auto entry = m_playerAttacked.find(player);
    return entry == m_playerAttacked.end() ? 0 : static_cast<int>(entry->second.size());
}

// The target comes from the last sample and may have died since, so it is checked again before its
// data is used.
std::optional<int> TacticalExpression::Goal(const IUnitBehaviour& unit) const {
    const int goal = m_data.GetTarget(unit.PlayerID());
    return goal != -1 && m_data.Exists(goal) ? std::optional(goal) : std::nullopt;
}

template <class Expression>
void ExpressionFactory<Expression>::Inject(Container& services) {
    // The other way for a factory to get its data is SetData, which MakeExpressionFactories uses.
    services.Fill(m_data);
}

// The operator in the parameters is ignored in favour of Equals, so the value alone sets the
// direction: true asks for a unit with a target, false for one without.
AimedExpression::AimedExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, Operator::Equals, params.ValueAsBool()) {}
bool AimedExpression::IsTrue(const IUnitBehaviour& unit) {
    return Measured(m_data.GetTarget(unit.PlayerID()) != -1);
}

BurningExpression::BurningExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, Operator::Equals, params.ValueAsBool()) {}
bool BurningExpression::IsTrue(const IUnitBehaviour& unit) {
    return Measured(m_data.Fire(unit.PlayerID()));
}

DebuffExpression::DebuffExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, Operator::Equals, params.ValueAsBool()) {}
bool DebuffExpression::IsTrue(const IUnitBehaviour& unit) {
    return Measured(m_data.Debuff(unit.PlayerID()));
}

DetectedExpression::DetectedExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, Operator::Equals, params.ValueAsBool()) {}
bool DetectedExpression::IsTrue(const IUnitBehaviour& unit) {
    return Measured(m_data.Detected(unit.PlayerID()));
}

DistanceToGoalExpression::DistanceToGoalExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, params.Operator(), params.ValueAsIntSqr()) {}
bool DistanceToGoalExpression::IsTrue(const IUnitBehaviour& unit) {
    const auto goal = Goal(unit);
    // The goal's position is the sampled one, while the unit's own is read at this moment. Without
    // a goal the result is false whatever the operator, NotEquals included.
    return goal && Measured(SqrDistance(m_data.Position(*goal), unit.Transform().Position()));
}

GoalAimingOnAllyExpression::GoalAimingOnAllyExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, Operator::Equals, params.ValueAsBool()) {}
bool GoalAimingOnAllyExpression::IsTrue(const IUnitBehaviour& unit) {
    const auto goal = Goal(unit);
    // Holds for any target the goal has; the team of that target is not looked at.
    return goal && Measured(m_data.GetTarget(*goal) != -1);
}

HPExpression::HPExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, params.Operator(), params.ValueAsPercent()) {}
bool HPExpression::IsTrue(const IUnitBehaviour& unit) {
    return Measured(m_data.HPPercent(unit.PlayerID()));
}

HPGoalExpression::HPGoalExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, params.Operator(), params.ValueAsPercent()) {}
bool HPGoalExpression::IsTrue(const IUnitBehaviour& unit) {
    const auto goal = Goal(unit);
    return goal && Measured(m_data.HPPercent(*goal));
}

IsRadiusCleanExpression::IsRadiusCleanExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, Operator::Equals, params.ValueAsIntSqr()) {}
bool IsRadiusCleanExpression::IsTrue(const IUnitBehaviour& unit) {
    m_measured = m_data.SqrDistanceToNearestEnemy(unit.PlayerID());
    // Compares directly, so the Equals given to the base plays no part. A radius of 50 is stored
    // as 2500: an enemy 60 away gives 3600 and the radius is clean, while one at exactly 50 is not
    // outside it.
    return m_measured > m_value;
}

NumberAttackingExpression::NumberAttackingExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, params.Operator(), params.ValueAsInt()) {}
bool NumberAttackingExpression::IsTrue(const IUnitBehaviour& unit) {
    return Measured(m_data.NumberOfAttackers(unit.PlayerID()));
}

NumberAttackingGoalExpression::NumberAttackingGoalExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, params.Operator(), params.ValueAsInt()) {}
bool NumberAttackingGoalExpression::IsTrue(const IUnitBehaviour& unit) {
    const auto goal = Goal(unit);
    if (!goal) return false;
    // The unit aims at this goal itself and is in its list, so it is taken off: three attackers
    // mean two others.
    const int others = m_data.NumberOfAttackers(*goal) - 1;
    return others >= 0 && Measured(others);
}

// Classes are compared as integers, so operators such as "<" depend on the order of the
// enumerators.
TypeTankOfGoalExpression::TypeTankOfGoalExpression(DataExpressions& data, const TacticalExpressionParams& params)
    : TacticalExpression(data, params.Operator(), static_cast<int>(params.ValueAsUnitClass())) {}
bool TypeTankOfGoalExpression::IsTrue(const IUnitBehaviour& unit) {
    const auto goal = Goal(unit);
    return goal && Measured(static_cast<int>(m_data.Class(*goal)));
}

// Order does not matter here, because the model looks factories up by Type(). A new expression has
// to be added to this list, or its entries are rejected as unsupported. The data must outlive the
// factories and what they create.
std::vector<std::shared_ptr<ITacticalExpressionByUnitFactory>> MakeExpressionFactories(DataExpressions& data) {
    const auto make = [&]<class Expression>() {
        auto factory = std::make_shared<typename Expression::Factory>();
        factory->SetData(data);
        return std::shared_ptr<ITacticalExpressionByUnitFactory>(factory);
    };
    return {
        make.template operator()<TypeTankOfGoalExpression>(),
        make.template operator()<NumberAttackingGoalExpression>(),
        make.template operator()<NumberAttackingExpression>(),
        make.template operator()<IsRadiusCleanExpression>(),
        make.template operator()<HPGoalExpression>(),
        make.template operator()<HPExpression>(),
        make.template operator()<GoalAimingOnAllyExpression>(),
        make.template operator()<DistanceToGoalExpression>(),
        make.template operator()<DetectedExpression>(),
        make.template operator()<DebuffExpression>(),
        make.template operator()<BurningExpression>(),
        make.template operator()<AimedExpression>()
    };
}

}  // namespace Orv
