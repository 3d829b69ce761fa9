/*
 * Fills a BotTuning from a template, offering the members one by one under their own names. Bot
 * code reads the result through Tuning(): the brain's states for revenge times and the one-shot
 * check, the bot vehicles for driving and navigation values.
 */
#include "game/bots/vehicle/bot_settings.h"

#include "engine/assets/fields.h"

namespace Orv {

// The quoted names are the template's keys, so renaming a string here cuts existing templates off
// from its value, while renaming a member does not.
void BotSettings::Describe(Fields& fields) {
    fields.Optional("intervalUpdateBotConditions", m_tuning.intervalUpdateBotConditions);
    // RevengeState draws its length between this and maxRevengeDelay, in unscaled seconds, so the
    // two belong together with the smaller value here.
    fields.Optional("minRevengeDelay", m_tuning.minRevengeDelay);
    fields.Optional("maxRevengeDelay", m_tuning.maxRevengeDelay);
    fields.Optional("targetBotRevengeChance", m_tuning.targetBotRevengeChance);
    // The brain compares squared lengths, so it reads this through
    // OneShotTargetCheckSqrDistance().
    fields.Optional("oneShotTargetCheckDistance", m_tuning.oneShotTargetCheckDistance);
    fields.Optional("broForgivenessTimeout", m_tuning.broForgivenessTimeout);
    fields.Optional("setTargetPreferenceDelay", m_tuning.setTargetPreferenceDelay);
    fields.Optional("minUnitsOnBot", m_tuning.minUnitsOnBot);
    fields.Optional("maxUnitsOnBot", m_tuning.maxUnitsOnBot);
    fields.Optional("chanceAttackFromTheSpot", m_tuning.chanceAttackFromTheSpot);
    fields.Optional("chanceForeheadAttack", m_tuning.chanceForeheadAttack);
    fields.Optional("chanceNearbyAttack", m_tuning.chanceNearbyAttack);
    fields.Optional("typeAgentName", m_tuning.typeAgentName);
    // The fallback numbers in the vehicle's getters, such as 10 for this one, apply when there is
    // no settings service at all, not when a template omits the field.
    fields.Optional("distanceSeeAhead", m_tuning.distanceSeeAhead);
    fields.Optional("sqrAchievementPoint", m_tuning.sqrAchievementPoint);
    fields.Optional("sqrSlowingRadius", m_tuning.sqrSlowingRadius);
    fields.Optional("angleEndRotate", m_tuning.angleEndRotate);
    fields.Optional("angleSlowingRotate", m_tuning.angleSlowingRotate);
    fields.Optional("angleRotationInPlace", m_tuning.angleRotationInPlace);
    fields.Optional("radiusSearchPointOnNavmesh", m_tuning.radiusSearchPointOnNavmesh);
    fields.Optional("lengthOfStepForFindPointOnNavMesh", m_tuning.lengthOfStepForFindPointOnNavMesh);
    fields.Optional("offsetGabaritPointsByMoveVertical", m_tuning.offsetGabaritPointsByMoveVertical);
    fields.Optional("offsetGabaritPointsByMoveHorizontal", m_tuning.offsetGabaritPointsByMoveHorizontal);
    fields.Optional("stuckTime", m_tuning.stuckTime);
    fields.Optional("intervalUpdatePath", m_tuning.intervalUpdatePath);
    fields.Optional("maxDistanceSectionPath", m_tuning.maxDistanceSectionPath);
    fields.Optional("sqrRadiusOfPipePath", m_tuning.sqrRadiusOfPipePath);
    fields.Optional("sqrDistanceIgnoreObstacle", m_tuning.sqrDistanceIgnoreObstacle);
    fields.Optional("sqrDistanceUnionObstacles", m_tuning.sqrDistanceUnionObstacles);
    fields.Optional("scaleAvoidanceObstacle", m_tuning.scaleAvoidanceObstacle);
    fields.Optional("disableLocalNavigation", m_tuning.disableLocalNavigation);
    fields.Optional("timeIgnoreNavMeshAfterUpdatePath", m_tuning.timeIgnoreNavMeshAfterUpdatePath);
    fields.Optional("timeIgnoreUnitsAfterUpdatePath", m_tuning.timeIgnoreUnitsAfterUpdatePath);
    fields.Optional("moveOnlyFront", m_tuning.moveOnlyFront);
    fields.Optional("sqrDistanceMoveOnlyFront", m_tuning.sqrDistanceMoveOnlyFront);
}

}  // namespace Orv
