#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The tuning of vehicle bots and of their path following. Lengths are metres, times seconds, angles degrees, chances percent.
struct BotTuning {
    float intervalUpdateBotConditions = 2;

    float minRevengeDelay = 0;
    float maxRevengeDelay = 3;
    float targetBotRevengeChance = 85;
    float oneShotTargetCheckDistance = 20;
    float broForgivenessTimeout = 40;
    float setTargetPreferenceDelay = 15;
    int minUnitsOnBot = 2;
    int maxUnitsOnBot = 3;
    /// These three are meant to add up to 100.
    int chanceAttackFromTheSpot = 15;
    int chanceForeheadAttack = 35;
    int chanceNearbyAttack = 50;

    std::string typeAgentName = "Tank";
    int areaMask = 1;  ///< The walkable area, which is the only one.
    float distanceSeeAhead = 10;
    float sqrAchievementPoint = 1;
    float sqrSlowingRadius = 3;
    float angleEndRotate = 5;
    float angleSlowingRotate = 10;
    float angleRotationInPlace = 40;
    float radiusSearchPointOnNavmesh = 8;
    float lengthOfStepForFindPointOnNavMesh = 5;
    float offsetGabaritPointsByMoveVertical = 2;
    float offsetGabaritPointsByMoveHorizontal = 1;
    float stuckTime = 10;
    float intervalUpdatePath = 15;
    float maxDistanceSectionPath = 75;
    float sqrRadiusOfPipePath = 10000;
    float sqrDistanceIgnoreObstacle = 15;
    float sqrDistanceUnionObstacles = 0;
    float scaleAvoidanceObstacle = 1.5f;
    bool disableLocalNavigation = false;
    float timeIgnoreNavMeshAfterUpdatePath = 2;
    float timeIgnoreUnitsAfterUpdatePath = 1;
    bool moveOnlyFront = false;
    float sqrDistanceMoveOnlyFront = 625;

    float OneShotTargetCheckSqrDistance() const { return oneShotTargetCheckDistance * oneShotTargetCheckDistance; }
};

/// Gives a battle's vehicle bots their tuning.
class IBotSettings : public virtual ISender {
public:
    virtual const BotTuning& Tuning() const = 0;
};

}  // namespace Orv
