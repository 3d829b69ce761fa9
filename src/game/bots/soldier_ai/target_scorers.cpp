/*
 * Scores enemies for the soldier bots' decision graphs, one small rule per type.
 * BaseUnitScoreOption reads the settings from the graph, narrows the context to the soldier's and
 * leaves the rating itself to Rate. RegisterTargetScorers makes the types available to the graphs.
 */
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_nodes.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

/// Rates an enemy as a target.
struct BaseUnitScoreOption : Decisions::OptionScorer<IUnitBehaviour> {
    void Describe(Fields& fields) final {
        OptionScorer::Describe(fields);
        fields.Optional("score", score);
        fields.Optional("inverse", inverse);
    }
    float Score(Decisions::Context& context, IUnitBehaviour& option) final {
        // The cast is to a reference, so a context of another type throws std::bad_cast instead of
        // yielding null.
        return Rate(dynamic_cast<const SoldierAIContext&>(context), option);
    }
    virtual float Rate(const SoldierAIContext& context, const IUnitBehaviour& option) const = 0;

    // What a fixed rule awards when it holds. At the default of 0, such a rule has no influence.
    float score = 0;
    // Read only by the distance and health rules; the others ignore it.
    bool inverse = false;
};

struct AttackMeScoreOption final : BaseUnitScoreOption {
    float Rate(const SoldierAIContext& context, const IUnitBehaviour& option) const override {
        // An enemy that the bot has no record of rates 0, just like one that is known but does not
        // attack it.
        const auto* known = context.knownEnemy.Find(option.PlayerID());
        return known && known->isAttackMe ? score : 0;
    }
};

struct IsCurrentTargetScoreOption final : BaseUnitScoreOption {
    float Rate(const SoldierAIContext& context, const IUnitBehaviour& option) const override {
        // Compares identity, not player number. A positive score favours staying with the present
        // target over a nearly equal one.
        return &option == context.CurrentTarget() ? score : 0;
    }
};

/// Square metres; inverted, their negative, so that the nearest wins.
struct DistanceScoreOption final : BaseUnitScoreOption {
    float Rate(const SoldierAIContext& context, const IUnitBehaviour& option) const override {
        // The score setting plays no part: an enemy 10 metres away rates 100, or -100 when
        // inverted, so weigh the fixed scores against squared distances.
        return context.SqrDistanceTo(option) * (inverse ? -1.f : 1.f);
    }
};

/// The hit points and armour that are left; inverted, those that are missing.
struct HealthScorerOption : BaseUnitScoreOption {
    float Rate(const SoldierAIContext&, const IUnitBehaviour& option) const override {
        const auto left = static_cast<float>(option.HPSystem()->Health() + option.HPSystem()->Armor());
        // With 60 health and 20 armour left of 100 and 50, this gives 80, or 70 when inverted.
        return inverse ? Whole(option) - left : left;
    }
    static float Whole(const IUnitBehaviour& unit) {
        return static_cast<float>(unit.HPSystem()->MaxHitPoints() + unit.HPSystem()->MaxArmor());
    }
};

/// The same as a share of the score.
struct HealthPercentScoreOption final : HealthScorerOption {
    float Rate(const SoldierAIContext& context, const IUnitBehaviour& option) const override {
        // Guards the division below. A unit whose maximum is zero counts as unhurt.
        if (Whole(option) == 0) return inverse ? 0 : score;
        // The qualified name calls the base version, which already handles the inversion. For 80
        // left of 150 and a score of 30, the result is 16, or 14 when inverted.
        return score * HealthScorerOption::Rate(context, option) / Whole(option);
    }
};

/// As much as the server wants bots to prefer people.
struct TargetHumanScoreFromServer final : BaseUnitScoreOption {
    float Rate(const SoldierAIContext&, const IUnitBehaviour& option) const override {
        return option.IsBot() ? 0 : IGameData::Options().targetHumanChance;
    }
};

/// No player is ever singled out.
struct NeedFocusPlayerScoreOption final : BaseUnitScoreOption {
    float Rate(const SoldierAIContext&, const IUnitBehaviour&) const override { return 0; }
};

void RegisterTargetScorers(ClassRegistry& classes) {
    classes.Add<AttackMeScoreOption>();
    // The same rule under a second name, so a graph can refer to it by either.
    classes.Add<AttackMeScoreOption>("AttackMeScore");
    classes.Add<IsCurrentTargetScoreOption>();
    classes.Add<DistanceScoreOption>();
    classes.Add<HealthScorerOption>();
    classes.Add<HealthPercentScoreOption>();
    classes.Add<TargetHumanScoreFromServer>();
    classes.Add<NeedFocusPlayerScoreOption>();
}

}  // namespace Orv
