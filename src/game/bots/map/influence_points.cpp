/*
 * Hands out random points from among the child components. The list is filled on the first frame,
 * so until then a draw gives null.
 */
#include "game/bots/map/influence_points.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Orv {
namespace {

constexpr float kSnapDistance = 100;  ///< Metres.

}  // namespace

InfluencePoint* InfluencePointManager::GetRandomInfluencePoint() const {
    if (m_points.empty()) return nullptr;
    // The draw leaves out the last point of several.
    const int choices = std::max(1, static_cast<int>(m_points.size()) - 1);
    // Four points give 3 choices; a single point gives 1 instead of 0, so it can still be drawn.
    return m_points[static_cast<std::size_t>(Random::Logic().Range(0, choices))].Get();
}

void InfluencePointManager::OnFirstFrame() {
    m_points = Owner().GetComponentsInChildren<InfluencePoint>();
    for (const auto& point : m_points) {
        // A point with no mesh within reach stays where it was placed.
        if (const auto onMesh = NavMeshSurface::Nearest(point->Position(), kSnapDistance)) point->SetPosition(*onMesh);
    }
}

}  // namespace Orv
