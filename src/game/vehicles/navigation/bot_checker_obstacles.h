#pragma once

#include "engine/inject/lifecycle.h"
#include "game/vehicles/navigation/obstacle_checkers.h"

namespace Orv {

class IBattleController;
class IBotSettings;
class IMovable;
class IUnitBehaviour;

/// An obstacle that the bots steer around: a unit's outer outline, a fixed shape, or a group of those near each other.
class ObstacleWrap {
public:
    NESTED_ENUM(TypeWrap, None, Static, Dynamic, Joint);

    ObstacleWrap(float sqrDistanceUnionObstacles, int id);

    int ID() const { return m_id; }
    IObstacle* Obstacle() const { return m_obstacle.Get(); }
    /// The group's rectangle while joint.
    IObstacle* JointObstacle() const { return IsJoint() ? m_jointObstacle.get() : nullptr; }
    int UnitID() const { return m_unitID; }
    bool IsJoint() const { return m_type == TypeWrap::Joint; }
    bool IsStatic() const { return m_type == TypeWrap::Static; }
    bool IsDynamic() const { return m_type == TypeWrap::Dynamic; }
    const std::vector<ObstacleWrap*>& Components() const { return m_components; }

    void SetAsStatic(IObstacle* obstacle);
    void SetAsDynamic(const IMovable* unit);
    void SetAsJoint(const std::vector<ObstacleWrap*>& wraps);
    void ExtendJoint(const std::vector<ObstacleWrap*>& wraps);
    bool UpdateJoint();
    /// The members that have drifted out of the join distance of this one, taken out of the group.
    std::vector<ObstacleWrap*> ToSeparateWrapsByDistance();
    std::vector<ObstacleWrap*> ToSeparate() { return ToSeparateWrapsByDistance(); }
    bool UnitFormsAnObstacle(const IMovable& unit) const;
    /// What this wrap puts in the unit's way: never the unit's own outline.
    std::vector<IObstacle*> ObstaclesIgnoreUnit(const IMovable* unit) const;

private:
    int m_id;
    Handle<IObstacle> m_obstacle;
    std::shared_ptr<IObstacle> m_jointObstacle;
    mutable std::shared_ptr<IObstacle> m_othersRectangle;  ///< Around the group's members other than the asking unit.
    std::vector<ObstacleWrap*> m_components;
    TypeWrap m_type = TypeWrap::None;
    TypeWrap m_typeCenterObstacle = TypeWrap::None;
    long m_unitID = -1;
    float m_sqrDistanceUnionObstacles;  ///< Square metres within which two obstacles are joined.
};

/// Keeps, once a frame for the whole battle, a wrap around every vehicle, with vehicles near each other grouped, and tells a bot
/// the nearest of them that its way ahead crosses.
class BotCheckerObstaclesAvoidance final : public virtual IBotCheckerObstacles, public IInitializable, public ITickable {
public:
    void Inject(Container& services) override;
    void Initialize() override;
    /// Every frame, on every client.
    void Tick() override;

    bool Check(const Vec3&) const { return true; }
    bool Check(const IBotMovable& unit, const Vec3& pointToMove) override;
    bool CheckDirection(const IBotMovable& unit, const Vec3& direction) override;
    std::optional<std::vector<PotentialCollision>> PotentialCollisions(const IBotMovable& unit, const Vec3& pointToMove) override;
    std::optional<std::vector<PotentialCollision>> PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                const Vec3& direction) override;

    float SqrDistanceIgnorObstacle() const { return m_sqrDistanceIgnorObstacle; }
    std::size_t ActiveWrapCount() const { return m_idWraps.size(); }
    const ObstacleWrap* Wrap(int id) const;

private:
    /// Whether the battle's unit map holds other units than at the last tick.
    bool UnitsChanged();
    void RegisterNewUnits();
    void Separate();
    void RebuildJoinTable();
    void Join();
    void Activate(ObstacleWrap& wrap);
    void Deactivate(int id);

    float m_sqrDistanceIgnorObstacle = 15;  ///< Square metres.
    float m_sqrDistanceUnionObstacles = 0;  ///< Square metres; 0 groups nothing.
    bool m_disableLocalNavigation = false;
    IBattleController* m_battleController = nullptr;
    std::vector<std::unique_ptr<ObstacleWrap>> m_allWraps;
    OrderedMap<int, ObstacleWrap*> m_obstacleWraps;
    std::vector<int> m_idWraps;
    std::vector<std::shared_ptr<IObstacle>> m_obstaclesNavMesh;
    std::vector<int> m_idUnits;
    std::vector<const IUnitBehaviour*> m_seenUnits;
    std::map<int, std::vector<int>> m_tableJoinWrappers;
    int m_lastIdWrap = 0;
};

/// Tells a bot where its motion outline already pushes into another vehicle.
class BotCheckerObstaclesDynamic final : public virtual IBotCheckerObstacles {
public:
    void Inject(Container& services) override;
    /// Inside another vehicle's inner outline.
    bool Check(const Vec3& point) const;
    bool Check(const IBotMovable& unit, const Vec3& pointToMove) override { return CheckDirection(unit, pointToMove); }
    bool CheckDirection(const IBotMovable& unit, const Vec3& direction) override;
    std::optional<std::vector<PotentialCollision>> PotentialCollisions(const IBotMovable& unit,
                                                                       const Vec3& pointToMove) override {
        return PotentialCollisionsDirection(unit, pointToMove);
    }
    std::optional<std::vector<PotentialCollision>> PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                const Vec3& direction) override;

private:
    std::vector<const IMovable*> Others(const IBotMovable& unit) const;

    IBattleController* m_battleController = nullptr;
};

/// Sees nothing, for bots that are only shown.
class BotCheckerObstaclesFake final : public virtual IBotCheckerObstacles {
public:
    bool Check(const Vec3&) const { return false; }
    bool Check(const IBotMovable&, const Vec3&) override { return false; }
    bool CheckDirection(const IBotMovable&, const Vec3&) override { return false; }
    std::optional<std::vector<PotentialCollision>> PotentialCollisions(const IBotMovable&, const Vec3&) override { return {{}}; }
    std::optional<std::vector<PotentialCollision>> PotentialCollisionsDirection(const IBotMovable&, const Vec3&) override {
        return {{}};
    }
};

}  // namespace Orv
