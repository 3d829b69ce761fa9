#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/bots/roster/bot_tuning.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/bots/soldier_ai/soldier_nodes.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {
namespace {

/// In 0..1; all of nothing is 1.
float Share(float part, float whole) {
    return whole == 0 ? 1 : Clamp01(part / whole);
}

}  // namespace

/// The bot is one of the drill ground's, with somewhere to walk about.
struct RoamsTheDrillGroundScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override {
        const BotTypeConfig* config = context.behaviourConfig;
        return When(config && config->botType == BotBehaviours::TutorialBot && !context.roamPoints.empty());
    }
};

struct HasEnemyScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return When(!context.enemyList.empty()); }
};

struct HasVisibleEnemyScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return ForOrAgainst(!context.visibleEnemy.empty()); }
};

struct HasKnownEnemyScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return ForOrAgainst(!context.knownEnemy.empty()); }
};

struct HasTargetScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return When(context.LivingTarget()); }
};

/// The target was seen at the last look.
struct TargetVisibleScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override {
        const IUnitBehaviour* target = context.LivingTarget();
        const auto isTarget = [target](const auto& enemy) { return enemy.Get() == target; };
        return When(target && context.knownEnemy.Contains(target->PlayerID()) &&
                    std::ranges::any_of(context.visibleEnemy, isTarget));
    }
};

/// Nothing stands between the bot and its target, whichever way it faces.
struct HasRayToTargetScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override {
        const IUnitBehaviour* target = context.LivingTarget();
        return When(target && context.IsEnemyOnLine(*target, SoldierAIContext::kViewDistance));
    }
};

struct FireStartedScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return When(context.bot.IsFiring()); }
};

struct CanRunScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return When(context.CanRun()); }
};

struct HasPathScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override { return When(!context.bot.MoveEnded()); }
};

/// Tests nothing: reversed, it is a constant.
struct CanAttackScorer final : SoldierScorer {
    float Rate(SoldierAIContext&) override { return When(false); }
};

struct HasAvailableConsumableScorer final : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("consumableGroup", group);
    }
    float Rate(SoldierAIContext& context) override {
        if (!consumables) consumables = context.Consumables();
        return ForOrAgainst(!SoldierAIContext::Available(*consumables, group).empty());
    }

    ConsumableGroup group = ConsumableGroup::None;
    std::optional<SoldierAIContext::BattleConsumables> consumables;  ///< The context's, as at the first call.
};

/// Another team's base is still to be taken.
struct HasFlagOnMapScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override {
        IBaseDispatcher* bases = context.baseDispatcher;
        const auto isForeign = [&](const auto& base) { return base->BaseID() != context.bot.Team(); };
        return When(bases && !bases->CaptureDone() && std::ranges::any_of(bases->TeamBases(), isForeign));
    }
};

/// A score for each listed status, and its own for the others.
struct StatusScorer final : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("botStatusScores", botStatusScores);
    }
    float Rate(SoldierAIContext& context) override { return botStatusScores.ValueOr(context.bot.Status(), score); }

    OrderedMap<BotStatus, float> botStatusScores;
};

/// Scores once in each period, the first time at once.
struct TimerScore final : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("time", time);
    }
    float Rate(SoldierAIContext&) override {
        const bool isDue = Time::Now() >= nextTickTime;
        if (isDue) nextTickTime = Time::Now() + time;
        return When(isDue);
    }

    float time = 0;
    float nextTickTime = 0;
};

/// Tosses a coin and keeps to it for a while. `chance` is that of scoring nothing.
struct RandomWithTimeScorer final : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("chance", chance);
        fields.Optional("updateTime", updateTime);
    }
    float Rate(SoldierAIContext&) override {
        if (Time::Now() - timer < updateTime) return lastScore;
        timer = Time::Now();
        return lastScore = chance > Random::Logic().Value() ? 0 : score;
    }

    float chance = 0;
    float updateTime = 0;
    float timer = 0;
    float lastScore = 0;
};

/// Rises with the bot's wounds, as far as its behaviour cares.
struct HealthScorer final : SoldierScorer {
    float Rate(SoldierAIContext& context) override {
        const IHPSystem& health = *context.bot.HPSystem();
        const float influence = context.behaviourConfig ? context.behaviourConfig->healthInfluence : 1;
        return influence *
               Falling(Share(static_cast<float>(health.Health()), static_cast<float>(health.MaxHitPoints() + health.MaxArmor())));
    }
};

/// Rises as the magazine empties; with a larger coefficient, late and steeply.
struct AmmoScorer final : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("formulaCoefficient", formulaCoefficient);
    }
    float Rate(SoldierAIContext& context) override {
        const IUnitWeapon* weapon = context.bot.CurrentWeapon();
        const float left =
            weapon ? Share(static_cast<float>(weapon->AmountLeft()), weapon->Parameters()[Setting::Cage].Current()) : 1;
        return Falling(Clamp01(std::pow(left, formulaCoefficient) * formulaCoefficient));
    }

    float formulaCoefficient = 4;
};

/// Falls with the square of the distance to a unit, to nothing at `maxDistance` or without one.
struct DistanceScorer : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("maxDistance", maxDistance);
    }
    float Rate(SoldierAIContext& context) final { return Falling(Share(SqrDistance(context), maxDistance * maxDistance)); }
    virtual float SqrDistance(const SoldierAIContext& context) const = 0;

    float maxDistance = 0;
};

struct DistanceToTargetScorer final : DistanceScorer {
    float SqrDistance(const SoldierAIContext& context) const override {
        return context.CurrentTarget() ? context.SqrDistanceTo(*context.CurrentTarget()) : kInfinity;
    }
};

/// Measures to the nearest known enemy.
struct NearestUnit final : DistanceScorer {
    float SqrDistance(const SoldierAIContext& context) const override {
        float least = kInfinity;
        for (const IUnitBehaviour* enemy : context.KnownUnits()) least = std::min(least, context.SqrDistanceTo(*enemy));
        return least;
    }
};

/// Falls with the way to cover. It has the bot look for a point first, unless it is hiding at one that is still safe.
struct DistanceToHidePointScorer final : SoldierScorer {
    void Describe(Fields& fields) override {
        SoldierScorer::Describe(fields);
        fields.Optional("maxDistanceToPoint", maxDistanceToPoint);
    }
    float Rate(SoldierAIContext& context) override {
        SoldierBotController& bot = context.bot;
        if (bot.Status() != BotStatus::Hide || !bot.CheckPointStillSafe()) bot.SetPointToHide();
        return bot.BestMapPointToHide() ? Falling(Share(bot.DistanceToCover(), maxDistanceToPoint)) : ForOrAgainst(false);
    }

    float maxDistanceToPoint = 0;
};

/// Several scorers as one.
struct CompositeScorersWithQualifier final : Decisions::Scorer {
    void Describe(Fields& fields) override {
        Scorer::Describe(fields);
        scoreRule.Describe(fields);
    }
    float Score(Decisions::Context& context) override { return scoreRule.Score(context); }

    Decisions::Qualifier scoreRule;
};

void RegisterSituationScorers(ClassRegistry& classes) {
    classes.Add<RoamsTheDrillGroundScorer>();
    classes.Add<HasEnemyScorer>();
    classes.Add<HasVisibleEnemyScorer>();
    classes.Add<HasKnownEnemyScorer>();
    classes.Add<HasTargetScorer>();
    classes.Add<TargetVisibleScorer>();
    classes.Add<HasRayToTargetScorer>();
    classes.Add<FireStartedScorer>();
    classes.Add<CanRunScorer>();
    classes.Add<HasPathScorer>();
    classes.Add<CanAttackScorer>();
    classes.Add<HasAvailableConsumableScorer>();
    classes.Add<HasFlagOnMapScorer>();
    classes.Add<StatusScorer>();
    classes.Add<TimerScore>();
    classes.Add<RandomWithTimeScorer>();
    classes.Add<HealthScorer>();
    classes.Add<AmmoScorer>();
    classes.Add<DistanceToTargetScorer>();
    classes.Add<NearestUnit>();
    classes.Add<DistanceToHidePointScorer>();
    classes.Add<CompositeScorersWithQualifier>();
}

}  // namespace Orv
