/*
 * Picks destinations for soldier bots and passes them to the bot as move targets. An action reads
 * the shared context when it is executed, and the walking itself goes on between executions.
 * Actions that should not choose anew every time keep a timer, a flag or their last place in
 * members. Places drawn around a unit are looked up on the navigation mesh first, and a failed
 * lookup either falls back to a known position or leaves the bot's present target alone.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/bots/map/influence_points.h"
#include "game/bots/map/map_zones.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/bots/soldier_ai/soldier_nodes.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/vehicles/i_indicator.h"

namespace Orv {
namespace {

/// Tries three offsets from the centre for a place within `radius` of the navigation mesh.
std::optional<Vec3> SampleAround(Vec3 center, float radius, const std::function<Vec3()>& drawOffset) {
    // Every try draws a fresh offset, since one that lands off the mesh would fail again. The
    // first hit is taken.
    for (int tries = 3; tries > 0; --tries) {
        if (const auto place = NavMeshSurface::Nearest(center + drawOffset(), radius)) return place;
    }
    return std::nullopt;
}

// The disc lies flat: the second coordinate of the 2D point becomes z, and the height stays that
// of the centre.
Vec3 InsideDisc(float radius) {
    const Vec2 point = Random::Logic().InsideUnitCircle() * radius;
    return {point.x, 0, point.y};
}

void MoveNear(SoldierBotController& bot, const IUnitBehaviour& unit) {
    static constexpr float kRadius = 10;  ///< Metres.
    const Vec3 center = unit.Transform().Position();
    // If no try finds the mesh, the unit's own position is the goal, so the bot still gets an
    // order.
    bot.SetMoveTargetPosition(SampleAround(center, kRadius, [] { return InsideDisc(kRadius); }).value_or(center));
}

}  // namespace

/// Walks to one of the drill ground's points, and to another each time it gets there.
class RoamPointsAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        const auto& points = context.roamPoints;
        // The first execution picks a point even while an earlier move is under way; later ones
        // wait for the arrival.
        if (points.empty() || (m_started && !context.bot.MoveEnded())) return;
        m_started = true;
        context.bot.SetMoveTargetPosition(points[Random::Logic().Range(0, static_cast<int>(points.size()))]);
    }

    bool m_started = false;
};

/// Stands still, unless it already does.
class StopMovingAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        if (!context.bot.MoveEnded()) context.bot.StopMove();
    }
};

/// Goes to the cover point that a scorer has found.
class HideAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        // The status is set even when no cover point is known; the bot then keeps its present move
        // target.
        context.bot.SetStatus(BotStatus::Hide);
        if (const MapPoint* point = context.bot.BestMapPointToHide()) context.bot.SetMoveTargetPosition(point->position);
    }
};

/// Goes to the middle of the first base that is not its team's.
class CaptureFlagAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        if (!context.baseDispatcher) return;
        for (const auto& base : context.baseDispatcher->TeamBases()) {
            if (base->BaseID() == context.bot.Team()) continue;
            // Half the radius keeps the goal well inside the base. The return ends the search, so
            // later bases in the list are not considered.
            return context.bot.SetMoveTargetPosition(base->Position() + InsideDisc(context.baseDispatcher->BaseRadius() / 2));
        }
    }
};

/// Goes somewhere near the target.
class MoveToTargetAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        // A new place is drawn at every execution, so the goal shifts even if the target stands
        // still.
        if (const IUnitBehaviour* target = context.LivingTarget()) MoveNear(context.bot, *target);
    }
};

/// Goes somewhere near the nearest enemy, known or not.
class MoveToNearestEnemyAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        if (context.enemyList.empty()) return;
        context.bot.SetStatus(BotStatus::Attack);
        const IUnitBehaviour* nearest = nullptr;
        for (const auto& enemy : context.enemyList) {
            if (!enemy || enemy->IsDead()) continue;
            // Squared distances order the same way as real ones and spare the root. On a tie the
            // later enemy in the list wins.
            if (!nearest || context.SqrDistanceTo(*enemy) <= context.SqrDistanceTo(*nearest)) nearest = enemy.Get();
        }
        if (nearest) MoveNear(context.bot, *nearest);
    }
};

/// Now and then picks a new place in a ring around the target.
class MoveAroundTargetAction final : public SoldierAction {
    void Describe(Fields& fields) override {
        fields.Optional("radius", m_radius);
        fields.Optional("insideShiftRadius", m_insideShiftRadius);
        fields.Optional("timeForUpdate", m_timeForUpdate);
    }

    void Act(SoldierAIContext& context) override {
        const IUnitBehaviour* target = context.CurrentTarget();
        if (!target || Time::Now() - m_timer < m_timeForUpdate) return;
        const float angle = static_cast<float>(Random::Logic().Range(0, 360)) * kDegToRad;
        // The angle is in whole degrees from 0 to 359. With the default radii, 90 degrees gives a
        // place 2 to 5 metres from the target along z, before it is moved to the mesh.
        const Vec3 offset = Vec3(std::cos(angle), 0, std::sin(angle)) * Random::Logic().Range(m_insideShiftRadius, m_radius);
        const auto place =
            NavMeshSurface::Nearest(target->Transform().Position() + offset, m_radius, 0, NavMeshSurface::kWalkableArea);
        // The timer is left as it was, so the next execution tries again without waiting out the
        // interval.
        if (!place) return;
        m_timer = Time::Now();
        context.bot.SetMoveTargetPosition(*place);
    }

    float m_radius = 5;
    float m_insideShiftRadius = 2;
    float m_timeForUpdate = 1;
    float m_timer = 0;
};

/// Walks from one influence point to the next, or about where it is on a map that has none.
class MoveToRandomPointAction final : public SoldierAction {
    void Describe(Fields& fields) override {
        fields.Optional("radius", m_radius);
        fields.Optional("timeToChangePoint", m_timeToChangePoint);
    }

    void Act(SoldierAIContext& context) override {
        SoldierBotController& bot = context.bot;
        // Goes on when the bot has arrived or the time is up, whichever comes first.
        if (!bot.MoveEnded() && m_nextUpdateTime > Time::Now()) return;
        m_nextUpdateTime = Time::Now() + m_timeToChangePoint;
        // A bot still on its way when the time runs out gets the same influence point again; only
        // an arrival draws another. On a map without points the value stays empty, and the place
        // is sampled around the bot instead.
        if (bot.MoveEnded() || !m_influencePosition) m_influencePosition = DrawInfluencePosition(context);
        const auto inBall = [this] { return Random::Logic().InsideUnitSphere() * m_radius; };
        const auto goal = m_influencePosition ? m_influencePosition : SampleAround(bot.Transform().Position(), m_radius, inBall);
        if (goal) bot.SetMoveTargetPosition(*goal);
    }

    static std::optional<Vec3> DrawInfluencePosition(const SoldierAIContext& context) {
        const InfluencePoint* point =
            context.influencePointManager ? context.influencePointManager->GetRandomInfluencePoint() : nullptr;
        return point ? std::optional(point->Position()) : std::nullopt;
    }

    float m_radius = 10;
    float m_timeToChangePoint = 5;
    float m_nextUpdateTime = 0;
    std::optional<Vec3> m_influencePosition;  ///< While it is on its way there.
};

/// Makes for a place beside any enemy, which brings it in from another side.
class MoveToRandomPointAroundRandomEnemyAction final : public SoldierAction {
    // With the default radius of 10, places are drawn at least 2 metres from the enemy.
    static constexpr float kMinRadiusShare = 0.2f;

    void Describe(Fields& fields) override {
        fields.Optional("radius", m_radius);
        fields.Optional("updateTime", m_updateTime);
        fields.Optional("onlyKnowEnemy", m_onlyKnowEnemy);
    }

    void Act(SoldierAIContext& context) override {
        if (context.enemyList.empty()) return;
        if (context.bot.MoveEnded() || Time::Now() - m_lastUpdateTime > m_updateTime) {
            const auto place = DrawPlace(context);
            // Neither the time nor the place changes on failure, so the next execution draws
            // again.
            if (!place) return;
            m_lastUpdateTime = Time::Now();
            m_currentPointTarget = *place;
        }
        // Between draws the same place is ordered at every execution, which brings the bot back on
        // course if another action has sent it elsewhere.
        context.bot.SetMoveTargetPosition(m_currentPointTarget);
    }

    std::optional<Vec3> DrawPlace(const SoldierAIContext& context) const {
        Random& random = Random::Logic();
        const auto known = context.KnownUnits();
        const SoldierAIContext::Units enemies =
            m_onlyKnowEnemy ? SoldierAIContext::Units(known.begin(), known.end()) : context.enemyList;
        // The list of known enemies can be empty although the caller found enemies in the full
        // one, and a pick needs at least one.
        if (enemies.empty()) return std::nullopt;
        return SampleAround(random.Pick(enemies)->Transform().Position(), m_radius, [&] {
            // The direction may point up or down as well; the mesh lookup then brings the place to
            // walkable ground or rejects it.
            const float distance = random.Range(m_radius * kMinRadiusShare, m_radius);
            return random.OnUnitSphere() * distance;
        });
    }

    float m_radius = 10;
    float m_updateTime = 3;
    bool m_onlyKnowEnemy = false;
    Vec3 m_currentPointTarget{0};
    // Minus infinity makes the first execution draw a place at once, so the zero vector above is
    // not used as a goal.
    float m_lastUpdateTime = -kInfinity;
};

// The action types are defined in this source file alone, so a new one has to be added here to
// become known to the registry.
void RegisterMovementActions(ClassRegistry& classes) {
    classes.Add<RoamPointsAction>();
    classes.Add<StopMovingAction>();
    classes.Add<HideAction>();
    classes.Add<CaptureFlagAction>();
    classes.Add<MoveToTargetAction>();
    classes.Add<MoveToNearestEnemyAction>();
    classes.Add<MoveAroundTargetAction>();
    classes.Add<MoveToRandomPointAction>();
    classes.Add<MoveToRandomPointAroundRandomEnemyAction>();
}

}  // namespace Orv
