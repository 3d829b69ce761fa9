#pragma once

#include "game/vehicles/navigation/i_obstacle.h"

namespace Engine {
class NavAgent;
class SceneObject;
}  // namespace Engine

namespace Orv {

class IMovable;

/// Tells a moving bot vehicle what it is about to run into. The point and the direction are for checkers that need them.
class IBotCheckerObstacles : public virtual Object {
public:
    virtual bool Check(const IBotMovable& unit, const Vec3& pointToMove) = 0;
    virtual bool CheckDirection(const IBotMovable& unit, const Vec3& direction) = 0;
    /// None where nothing is in the way.
    virtual std::optional<std::vector<PotentialCollision>> PotentialCollisions(const IBotMovable& unit,
                                                                               const Vec3& pointToMove) = 0;
    virtual std::optional<std::vector<PotentialCollision>> PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                        const Vec3& direction) = 0;
};

/// Tells which points of a unit lie off the navigation mesh.
class ICheckerNavMesh : public virtual Object {
public:
    virtual bool Check(const Vec3& point, int areaMask) = 0;
    virtual bool Check(const IMovable& unit, int areaMask, const Vec3& pointToMove) = 0;
    virtual bool CheckDirection(const IMovable& unit, int areaMask, const Vec3& direction) = 0;
    virtual std::vector<PotentialCollision> PotentialCollisions(const IMovable& unit, int areaMask, const Vec3& pointToMove) = 0;
    virtual std::vector<PotentialCollision> PotentialCollisionsDirection(const IMovable& unit, int areaMask,
                                                                         const Vec3& direction) = 0;
};

/// Places a hidden agent on the mesh to test points of a unit's inner or outer outline.
class CheckerOutNavMesh final : public virtual ICheckerNavMesh {
public:
    /// The agent's object goes into the active scene of the container's world.
    explicit CheckerOutNavMesh(Container& services, bool byOuterObstacle = false);
    ~CheckerOutNavMesh() override;

    /// On the mesh: the agent lands within a tenth of a square metre of it.
    bool Check(const Vec3& point, int areaMask) override;
    /// Every outline point and the centre are off the mesh.
    bool Check(const IMovable& unit, int areaMask, const Vec3& pointToMove) override;
    bool CheckDirection(const IMovable& unit, int areaMask, const Vec3& direction) override;
    /// The outline points off the mesh.
    std::vector<PotentialCollision> PotentialCollisions(const IMovable& unit, int areaMask, const Vec3& pointToMove) override;
    std::vector<PotentialCollision> PotentialCollisionsDirection(const IMovable& unit, int areaMask,
                                                                 const Vec3& direction) override;

private:
    Handle<SceneObject> m_checker;
    Handle<NavAgent> m_agent;
    bool m_byOuterObstacle;
};

/// The bots' own off-mesh test, on their outer outline and with their own area mask.
class BotCheckerOutNavMesh final : public virtual IBotCheckerObstacles {
public:
    explicit BotCheckerOutNavMesh(Container& services) : m_checker(services, true) {}

    /// True when the outer outline and the centre are all on the mesh.
    bool Check(const IBotMovable& unit, const Vec3& pointToMove) override;
    bool CheckDirection(const IBotMovable& unit, const Vec3& direction) override;
    std::optional<std::vector<PotentialCollision>> PotentialCollisions(const IBotMovable& unit, const Vec3& pointToMove) override;
    std::optional<std::vector<PotentialCollision>> PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                const Vec3& direction) override;

private:
    CheckerOutNavMesh m_checker;
};

}  // namespace Orv
