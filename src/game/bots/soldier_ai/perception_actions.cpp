/*
 * Fills and prunes the memory that a bot keeps in its SoldierAIContext, and chooses its target
 * from it. Data goes from the other team's units to `enemyList`, through the sight test to
 * `visibleEnemy`, and on to `knownEnemy`, on which forgetting and target selection work. The
 * actions keep settings but no results of their own, so what one finds depends on which ran before
 * it: a sight check works on the last scan, and a selection on what is still remembered.
 */
#include "engine/core/clock.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/bots/soldier_ai/soldier_nodes.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/player_data.h"

namespace Orv {

/// Lists the living units of the other team.
class ScanEnemyAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        context.enemyList = context.battleController.GetUnitsByTeam(OtherTeam(context.bot.Team()));
    }
};

/// Looks for each listed enemy, and remembers those that it sees.
class CheckVisibleEnemyAction final : public SoldierAction {
    static constexpr float kSightDistance = 200;  ///< Metres.

    void Act(SoldierAIContext& context) override {
        // Both results are rebuilt from nothing, so an enemy that has stepped out of sight since
        // the last run drops out here, though `knownEnemy` still holds it.
        context.visibleEnemy.clear();
        context.targetIsVisible = false;
        for (const auto& enemy : context.enemyList) {
            if (!enemy || !context.CanSeeEnemy(*enemy, kSightDistance)) continue;
            context.targetIsVisible |= enemy.Get() == context.CurrentTarget();
            context.visibleEnemy.push_back(enemy);
            // Renews `seeTime`, which keeps an enemy in view from being forgotten by
            // ForgetCheckAction.
            context.AddKnownEnemy(*enemy);
        }
    }
};

/// Forgets old sightings and attacks, and drops a target that has not been chosen again for a while, even a visible one.
class ForgetCheckAction final : public SoldierAction {
    void Describe(Fields& fields) override {
        fields.Optional("secondsForLostTarget", m_secondsForLostTarget);
        fields.Optional("secondsForForgetEnemy", m_secondsForForgetEnemy);
        fields.Optional("secondsForForgetAttack", m_secondsForForgetAttack);
    }

    void Act(SoldierAIContext& context) override {
        const float now = Time::Now();
        for (const int id : context.knownEnemy.Keys()) {
            auto& known = context.knownEnemy[id];
            // With the default of 1, an attack at 10.0 still counts at 10.9 and no longer at 11.1.
            // The entry itself stays while its sighting is fresh.
            if (now - known.lastTimeAttackMe > m_secondsForForgetAttack) known.isAttackMe = false;
            if (now - known.seeTime > m_secondsForForgetEnemy || !known.unit || known.unit->IsDead())
                context.knownEnemy.Erase(id);
        }
        // Selecting the same target again renews `timeTargetSelected`, so a target lasts as long
        // as a selecting action keeps confirming it.
        if (now - context.timeTargetSelected > m_secondsForLostTarget) context.SetCurrentTarget(nullptr);
    }

    float m_secondsForLostTarget = 1;
    float m_secondsForForgetEnemy = 1;
    float m_secondsForForgetAttack = 1;
};

/// Targets the known enemy that its scorers like best.
class SelectBestEnemyAction final : public SoldierAction {
    void Describe(Fields& fields) override { fields.Optional("scorers", m_scorers); }
    void Act(SoldierAIContext& context) override {
        context.SetCurrentTarget(Decisions::BestOption(context, context.KnownUnits(), m_scorers));
    }

    std::vector<std::unique_ptr<Decisions::OptionScorer<IUnitBehaviour>>> m_scorers;
};

/// Targets the known enemy whose attack is the freshest.
class SelectLastAttackerAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        const SoldierAIContext::EnemyUnit* last = nullptr;
        for (const auto& [id, known] : context.knownEnemy) {
            // The comparison is strict, so of two attacks at the same time the one met first in
            // the map wins.
            if (known.isAttackMe && (!last || known.lastTimeAttackMe > last->lastTimeAttackMe)) last = &known;
        }
        // Without a remembered attacker the present target stays.
        if (last) context.SetCurrentTarget(last->unit.Get());
    }
};

void RegisterPerceptionActions(ClassRegistry& classes) {
    classes.Add<ScanEnemyAction>();
    classes.Add<CheckVisibleEnemyAction>();
    classes.Add<ForgetCheckAction>();
    classes.Add<SelectBestEnemyAction>();
    classes.Add<SelectLastAttackerAction>();
}

}  // namespace Orv
