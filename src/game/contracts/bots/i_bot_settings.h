#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The tuning of vehicle bots and of their path following. Lengths are metres, times seconds, angles degrees, chances percent.
struct BotTuning {
    float intervalUpdateBotConditions = 2;  ///< Seconds.

    float minRevengeDelay = 0;              ///< Seconds.
    float maxRevengeDelay = 3;              ///< Seconds.
    float targetBotRevengeChance = 85;      ///< Percent.
    float oneShotTargetCheckDistance = 20;  ///< Metres.
    float broForgivenessTimeout = 40;       ///< Seconds.
    float setTargetPreferenceDelay = 15;    ///< Seconds.
    int minUnitsOnBot = 2;
    int maxUnitsOnBot = 3;
    /// These three are meant to add up to 100.
    int chanceAttackFromTheSpot = 15;
    int chanceForeheadAttack = 35;
    int chanceNearbyAttack = 50;

    std::string typeAgentName = "Tank";
    int areaMask = 1;                               ///< The walkable area, which is the only one.
    float distanceSeeAhead = 10;                    ///< Metres.
    float sqrAchievementPoint = 1;                  ///< Square metres.
    float sqrSlowingRadius = 3;                     ///< Square metres.
    float angleEndRotate = 5;                       ///< Degrees.
    float angleSlowingRotate = 10;                  ///< Degrees.
    float angleRotationInPlace = 40;                ///< Degrees.
    float radiusSearchPointOnNavmesh = 8;           ///< Metres.
    float lengthOfStepForFindPointOnNavMesh = 5;    ///< Metres.
    float offsetGabaritPointsByMoveVertical = 2;    ///< Metres.
    float offsetGabaritPointsByMoveHorizontal = 1;  ///< Metres.
    float stuckTime = 10;                           ///< Seconds.
    float intervalUpdatePath = 15;                  ///< Seconds.
    float maxDistanceSectionPath = 75;              ///< Metres.
    float sqrRadiusOfPipePath = 10000;              ///< Square metres.
    float sqrDistanceIgnoreObstacle = 15;           ///< Square metres.
    float sqrDistanceUnionObstacles = 0;            ///< Square metres.
    float scaleAvoidanceObstacle = 1.5f;            ///< A factor on an obstacle's size.
    bool disableLocalNavigation = false;
    float timeIgnoreNavMeshAfterUpdatePath = 2;  ///< Seconds.
    float timeIgnoreUnitsAfterUpdatePath = 1;    ///< Seconds.
    bool moveOnlyFront = false;
    float sqrDistanceMoveOnlyFront = 625;  ///< Square metres.

    float OneShotTargetCheckSqrDistance() const { return oneShotTargetCheckDistance * oneShotTargetCheckDistance; }
};

/// Gives a battle's vehicle bots their tuning.
class IBotSettings : public virtual ISender {
public:
    virtual const BotTuning& Tuning() const = 0;
};

}  // namespace Orv
