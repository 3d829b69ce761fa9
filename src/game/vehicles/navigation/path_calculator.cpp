/*
 * Plans a bot's path over the navigation mesh with one agent that is set up anew for each request.
 * Calculate copies the unit's speeds, kind and area mask to the agent, moves both ends of the line
 * to the mesh through NearestOnLine, then warps the agent to the start and asks it for the path.
 * An empty path is the answer to each failure.
 */
#include "game/vehicles/navigation/path_calculator.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/world.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/vehicles/navigation/i_movable.h"

namespace Orv {
namespace {

constexpr float kTinyLineLength = 1e-5f;  ///< Metres.
constexpr float kSameEnds = 1e-10f;       ///< Metres.

}  // namespace

int NavMeshHelper::GetAgentTypeID(std::string_view name) {
    for (const NavAgentType& type : NavMeshSurface::AgentTypes()) {
        if (type.name == name) return type.id;
    }
    Log::Error("Не удалось найти тип NavMesh агента с именем {}", name);
    return 0;
}

NavMeshSettings NavMeshHelper::GetAgentTypeSettings(std::string_view name) {
    // An unknown name has already become 0 here, so it yields the settings of the kind with id 0
    // if there is one.
    const int id = GetAgentTypeID(name);
    for (const NavAgentType& type : NavMeshSurface::AgentTypes()) {
        if (type.id == id) return type.settings;
    }
    return {};
}

void CalculatorPath::Inject(Container& services) {
    // The settings are optional; without them the step keeps its default. It must be above zero,
    // since NearestOnLine divides by it.
    if (const auto* settings = services.TryGet<IBotSettings>())
        m_lengthOfStep = settings->Tuning().lengthOfStepForFindPointOnNavMesh;
    m_goAgent = services.Get<World>().CreateObject("PathCalculatorAgent");
    m_goAgent->SetActive(false);
    m_agent = m_goAgent->AddComponent<NavAgent>();
}

NavPath CalculatorPath::Calculate(const IBotMovable& unit, const Vec3& target) {
    return Calculate(unit, unit.Position(), target);
}

NavPath CalculatorPath::Calculate(const IBotMovable& unit, const Vec3& fromPoint, const Vec3& target) {
    NavPath path;
    if (!m_agent) return path;
    m_agent->speed = unit.MaxVelocity();
    m_agent->angularSpeed = unit.MaxVelocityRotate();
    // The kind has to be set before the NearestOnLine calls below, because Sample reads it back
    // from the agent.
    m_agent->agentTypeId = NavMeshHelper::GetAgentTypeID(unit.TypeAgentName());
    m_agent->areaMask = unit.AreaMask();
    m_unitPosition = unit.Position();
    m_startPoint = NearestOnLine(unit, fromPoint, target, false);
    m_target = NearestOnLine(unit, fromPoint, target, true);
    // The constant is compared with a squared length, so ends less than 1e-5 m apart count as one
    // point and need no path.
    if (SqrLength(m_startPoint - m_target) < kSameEnds) return path;
    if (m_agent->Warp(m_startPoint)) m_agent->CalculatePath(m_target, path);
    return path;
}

bool CalculatorPath::Sample(const IBotMovable& unit, const Vec3& point, Vec3& onMesh) const {
    const auto found =
        NavMeshSurface::Nearest(point, unit.RadiusSearchPointOnNavmesh(), m_agent ? m_agent->agentTypeId : 0, unit.AreaMask());
    if (found) onMesh = *found;
    return found.has_value();
}

Vec3 CalculatorPath::NearestOnLine(const IBotMovable& unit, const Vec3& start, const Vec3& end, bool fromTargetEnd) const {
    const Vec3 near = fromTargetEnd ? end : start;
    const Vec3 far = fromTargetEnd ? start : end;
    const float length = Distance(start, end);
    // A line of almost no length has no direction, and dividing by its length could give NaN.
    const Vec3 direction = length <= kTinyLineLength ? Vec3(0) : (far - near) / length;
    // A line shorter than one step probes only its far end.
    const int probes = static_cast<int>(std::floor(length / m_lengthOfStep));
    Vec3 onMesh{0};
    // With a step of 5 m, a 12 m line is probed at 0 and 5 m from the near end, and then at its
    // far end.
    for (int step = 0; step < probes; ++step) {
        if (Sample(unit, near + direction * (static_cast<float>(step) * m_lengthOfStep), onMesh)) return onMesh;
    }
    if (Sample(unit, far, onMesh)) return far;
    return near;
}

}  // namespace Orv
