#pragma once

#include "engine/decisions/nodes.h"
#include "engine/scene/layers.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

class IBaseDispatcher;
class IBattleController;
class ICollidersContainer;
class IConsumableBattle;
class InfluencePointManager;
class IUnitBehaviour;
class SmokeScreens;
class SoldierBotController;
struct BotTypeConfig;

/// The blackboard of one soldier bot, which its scorers read and its actions write. All times are game time.
class SoldierAIContext final : public virtual Object, public Decisions::Context {
public:
    static constexpr float kViewDistance = 100;  ///< Metres.

    /// An enemy that the bot has seen, or has heard of as an attacker of anybody.
    struct EnemyUnit {
        Handle<IUnitBehaviour> unit;
        float seeTime = 0;           ///< Seconds of game time when it was last seen.
        float lastTimeAttackMe = 0;  ///< Seconds of game time when it last attacked the bot.
        bool isAttackMe = false;
    };

    using Units = std::vector<Handle<IUnitBehaviour>>;
    using BattleConsumables = std::vector<std::shared_ptr<IConsumableBattle>>;

    SoldierAIContext(Container& services, SoldierBotController& controller);

    void Update();
    void OnTakesDamage(IUnitBehaviour* attacker);
    void OnDeath();

    /// Null when there is none.
    IUnitBehaviour* CurrentTarget() const;
    /// Null also when it is dead.
    IUnitBehaviour* LivingTarget() const;
    void SetCurrentTarget(IUnitBehaviour* target);
    /// Not for a while after firing.
    bool CanRun() const;

    EnemyUnit& AddKnownEnemy(IUnitBehaviour& enemy);
    std::vector<IUnitBehaviour*> KnownUnits() const;
    /// In front of the bot, and with a free line to it.
    bool CanSeeEnemy(const IUnitBehaviour& enemy, float visibleDistance) const;
    /// A ray from eye to eye meets this enemy first.
    bool IsEnemyOnLine(const IUnitBehaviour& enemy, float visibleDistance) const;
    float SqrDistanceTo(const IUnitBehaviour& unit) const;
    /// The bot's installed battle consumables as they stood at the first read; later changes to the set do not show.
    const BattleConsumables& Consumables();
    /// A new list of the unit's installed consumables that are battle consumables, in the set's order.
    static BattleConsumables GetBattleConsumables(IUnitBehaviour& unit);
    /// Those of a group in `consumables` that have some left and can be used now.
    static std::vector<IConsumableBattle*> Available(const BattleConsumables& consumables, ConsumableGroup group);

    SoldierBotController& bot;
    IBattleController& battleController;
    IBaseDispatcher* baseDispatcher;               ///< Null on a map without bases.
    InfluencePointManager* influencePointManager;  ///< Null on a map without one.
    const BotTypeConfig* behaviourConfig = nullptr;
    std::vector<Vec3> roamPoints;  ///< Where a drill-ground bot walks about; empty for nowhere.

    Units enemyList;  ///< As of the last scan.
    Units visibleEnemy;
    OrderedMap<int, EnemyUnit> knownEnemy;  ///< By player id.
    bool targetIsVisible = false;
    float timeTargetSelected = 0;  ///< Seconds of game time.

private:
    void OnUnitDied(int playerId);

    ICollidersContainer& m_collidersContainer;
    Physics& m_physics;
    SmokeScreens& m_smokeScreens;
    LayerMask m_hitLayerMask;
    Handle<IUnitBehaviour> m_currentTarget;
    std::optional<BattleConsumables> m_consumables;  ///< Held, so that they outlive a change of the installed set.
    float m_canRunTime = 0;                          ///< Seconds of game time before which the bot may not run, after firing.
};

/// An action of a soldier bot's graph.
class SoldierAction : public Decisions::Action {
public:
    void Execute(Decisions::Context& context) final { Act(dynamic_cast<SoldierAIContext&>(context)); }
    virtual void Act(SoldierAIContext& context) = 0;
};

/// A scorer of a soldier bot's graph.
class SoldierScorer : public Decisions::Scorer {
public:
    void Describe(Fields& fields) override;
    float Score(Decisions::Context& context) final { return Rate(dynamic_cast<SoldierAIContext&>(context)); }
    virtual float Rate(SoldierAIContext& context) = 0;

    bool reverse = false;

protected:
    /// The score when the condition holds, or when it fails and the scorer is reversed; else 0.
    float When(bool condition) const { return condition != reverse ? score : 0; }
    /// The same, but minus the score in place of 0.
    float ForOrAgainst(bool condition) const { return condition != reverse ? score : -score; }
    /// The more of the score the smaller the share, or the larger when reversed.
    float Falling(float share) const { return score * (reverse ? share : 1 - share); }
};

}  // namespace Orv
