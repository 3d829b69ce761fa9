#include "game/bots/map/influence_points.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Orv {
namespace {

constexpr float kSnapDistance = 100;  ///< Metres.

}  // namespace

InfluencePoint* InfluencePointManager::GetRandomInfluencePoint() const {
    return m_points.empty() ? nullptr : Random::Logic().Pick(m_points).Get();
}

void InfluencePointManager::OnFirstFrame() {
    m_points = Owner().GetComponentsInChildren<InfluencePoint>();
    for (const auto& point : m_points) {
        if (const auto onMesh = NavMeshSurface::Nearest(point->Position(), kSnapDistance)) point->SetPosition(*onMesh);
    }
}

}  // namespace Orv
