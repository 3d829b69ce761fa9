#pragma once

#include "engine/navigation/nav_mesh.h"
#include "game/foundation/prelude.h"

namespace Engine {
class NavAgent;
class SceneObject;
}  // namespace Engine

namespace Orv {

class IBotMovable;
class IBotSettings;

/// Finds a way over the navigation mesh for a bot vehicle. The way has no corners when there is none.
class ICalculatorPath : public virtual Object {
public:
    /// From the unit's position.
    virtual NavPath Calculate(const IBotMovable& unit, const Vec3& target) = 0;
    virtual NavPath Calculate(const IBotMovable& unit, const Vec3& fromPoint, const Vec3& target) = 0;
};

/// Looks up the navigation mesh's kinds of walker by name.
namespace NavMeshHelper {
/// 0, with an error, for a name that no kind has.
int GetAgentTypeID(std::string_view name);
/// The default walker for an unknown id.
NavMeshSettings GetAgentTypeSettings(std::string_view name);
}  // namespace NavMeshHelper

/// The battle's path calculator: a hidden agent of its own, set up like each unit that asks, plans from the mesh points nearest
/// to the two ends of the line.
class CalculatorPath final : public virtual ICalculatorPath {
public:
    static constexpr std::string_view kErrorPointsNotOnNavMesh = "Не удалось расчиттать путь. Точки {0} и {1} не на навмеше.";

    void Inject(Container& services) override;
    NavPath Calculate(const IBotMovable& unit, const Vec3& target) override;
    NavPath Calculate(const IBotMovable& unit, const Vec3& fromPoint, const Vec3& target) override;
    /// Seen from one end of the line: the first point on the mesh, stepping from that end, else the other end when it lies on
    /// the mesh, else that end itself.
    Vec3 NearestOnLine(const IBotMovable& unit, const Vec3& start, const Vec3& end, bool fromTargetEnd) const;

private:
    bool Sample(const IBotMovable& unit, const Vec3& point, Vec3& onMesh) const;

    Handle<SceneObject> m_goAgent;
    Handle<NavAgent> m_agent;
    float m_lengthOfStep = 5;  ///< Metres between two probes of the line.
    Vec3 m_startPoint{0};      ///< Metres.
    Vec3 m_target{0};
    Vec3 m_unitPosition{0};  ///< Metres.
};

}  // namespace Orv
