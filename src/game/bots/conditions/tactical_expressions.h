#pragma once

#include <map>

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/server_options.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IBattleController;
class IUnitBehaviour;

/// How a measured value is compared with a condition's number.
ENUM(Operator, Equals, NotEquals, More, MoreEquals, Less, LessEquals);

/// Measured value OP number; an operator out of range is false.
bool Compare(int measured, Operator op, int number);

/// What a factory gets of one condition of the server's.
struct TacticalExpressionParams {
    std::string op;
    int value = 0;

    /// "=", "<>", "<", "<=", ">", ">="; anything else reads as `Equals`.
    Orv::Operator Operator() const;
    int ValueAsInt() const { return value; }
    UnitClass ValueAsUnitClass() const { return static_cast<UnitClass>(value); }
    bool ValueAsBool() const { return value == 1; }
    int ValueAsPercent() const { return std::clamp(value, 0, 100); }
    int ValueAsIntSqr() const { return value * value; }
};

/// "type_op_value": the key under which the conditions of every consumable share one object.
std::string KeyOf(const TacticalExpressionModel& model);

/// What the conditions read of each unit of the battle, sampled once per condition update on the master.
class DataExpressions final : public Object {
public:
    /// Of one unit, as last sampled.
    struct UnitData {
        int playerId = 0;
        UnitClass unitClass = UnitClass::Light;
        Vec3 position{0};  ///< Metres.
        int hpPercent = 0;
        int sqrDistanceToNearestEnemy = 0;
        bool detected = false;
        bool fire = false;
        bool debufNotFire = false;
    };

    void Inject(Container& services) override;
    /// For tests.
    void SetBattle(IBattleController& battle) { m_battleController = &battle; }

    void Update();
    bool Exists(int player) const;
    Vec3 Position(int player) const { return m_data.at(player).position; }
    int HPPercent(int player) const { return m_data.at(player).hpPercent; }
    UnitClass Class(int player) const { return m_data.at(player).unitClass; }
    bool Fire(int player) const { return m_data.at(player).fire; }
    bool Debuff(int player) const { return m_data.at(player).debufNotFire; }
    bool Detected(int player) const { return m_data.at(player).detected; }
    int SqrDistanceToNearestEnemy(int player) const { return m_data.at(player).sqrDistanceToNearestEnemy; }
    /// -1 when it aims at nobody.
    int GetTarget(int player) const;
    int NumberOfAttackers(int player) const;

private:
    void NewTargetAttack(int player, int victim);

    IBattleController* m_battleController = nullptr;
    std::map<int, UnitData> m_data;
    std::map<int, int> m_playerAttacks;                ///< Who aims at whom.
    std::map<int, std::vector<int>> m_playerAttacked;  ///< Who is aimed at by whom.
};

/// A measurement of a unit's situation compared with a number.
class ITacticalExpressionByUnit : public virtual Object {
public:
    virtual std::string Type() const = 0;
    virtual Orv::Operator Operator() const = 0;
    virtual int Value() const = 0;
    virtual bool IsTrue(const IUnitBehaviour& unit) = 0;
};

/// Makes the expressions of one type.
class ITacticalExpressionByUnitFactory : public virtual Object {
public:
    virtual std::string Type() const = 0;
    virtual std::shared_ptr<ITacticalExpressionByUnit> Create(const TacticalExpressionParams& params) = 0;
};

/// The part that every expression shares: its data, its comparison and the value it measured last.
class TacticalExpression : public ITacticalExpressionByUnit {
public:
    TacticalExpression(DataExpressions& data, Orv::Operator op, int value) : m_data(data), m_operator(op), m_value(value) {}
    Orv::Operator Operator() const override { return m_operator; }
    int Value() const override { return m_value; }
    int LastMeasured() const { return m_measured; }

protected:
    bool Measured(int measured) {
        m_measured = measured;
        return Compare(measured, m_operator, m_value);
    }
    /// The unit that the evaluated one aims at, when it is alive in the battle.
    std::optional<int> Goal(const IUnitBehaviour& unit) const;

    DataExpressions& m_data;
    Orv::Operator m_operator;
    int m_value;
    int m_measured = 0;
};

/// Makes expressions of one class, bound to the battle's data.
template <class Expression>
class ExpressionFactory final : public ITacticalExpressionByUnitFactory {
public:
    void Inject(Container& services) override;
    std::string Type() const override { return Expression::kType; }
    std::shared_ptr<ITacticalExpressionByUnit> Create(const TacticalExpressionParams& params) override {
        return std::make_shared<Expression>(*m_data, params);
    }
    void SetData(DataExpressions& data) { m_data = &data; }

private:
    DataExpressions* m_data = nullptr;
};

#define ORV_EXPRESSION(Name, TypeText)                                       \
    class Name final : public TacticalExpression {                           \
    public:                                                                  \
        static constexpr auto kType = TypeText;                              \
        using Factory = ExpressionFactory<Name>;                             \
        Name(DataExpressions& data, const TacticalExpressionParams& params); \
        std::string Type() const override {                                  \
            return kType;                                                    \
        }                                                                    \
        bool IsTrue(const IUnitBehaviour& unit) override;                    \
    };

ORV_EXPRESSION(AimedExpression, "aimed")
ORV_EXPRESSION(BurningExpression, "burning")
ORV_EXPRESSION(DebuffExpression, "debuff")
ORV_EXPRESSION(DetectedExpression, "detected")
ORV_EXPRESSION(DistanceToGoalExpression, "distanceToGoal")
ORV_EXPRESSION(GoalAimingOnAllyExpression, "goalAimingOnAlly")
ORV_EXPRESSION(HPExpression, "health")
ORV_EXPRESSION(HPGoalExpression, "goalHealth")
ORV_EXPRESSION(IsRadiusCleanExpression, "isRadiusClean")
ORV_EXPRESSION(NumberAttackingExpression, "numberAttacking")
ORV_EXPRESSION(NumberAttackingGoalExpression, "numberAttackingGoal")
ORV_EXPRESSION(TypeTankOfGoalExpression, "typeTankOfGoal")

#undef ORV_EXPRESSION

/// The twelve factories, in the order in which the battle binds them.
std::vector<std::shared_ptr<ITacticalExpressionByUnitFactory>> MakeExpressionFactories(DataExpressions& data);

}  // namespace Orv
