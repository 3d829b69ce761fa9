/*
 * Keeps a point moving along a path a short way ahead of the object, for a walker to follow. Each
 * frame `OnFrame` measures the horizontal lead of the point, then ends the path, plans it anew or
 * moves the point on. An empty path means that there is nothing to follow, and `ResetPath` brings
 * that about.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Engine {
namespace {

// Metres between the object and the next position. With more, a walker cuts corners.
constexpr float kShortestLead = 0.5f;
constexpr float kLongestLead = 0.7f;
// Metres of lead beyond which the way is planned anew from where the object stands.
constexpr float kStrayed = 2;

constexpr float kHeadway = 0.4f;  ///< Metres.
constexpr float kPatience = 2;    ///< Seconds without headway after which the path is given up.

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("speed", speed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("angularSpeed", angularSpeed);
}

bool NavAgent::Warp(Vec3 position) {
    constexpr float kWarpReach = 1;  ///< Metres from the mesh.
    const auto onMesh = NavMeshSurface::Nearest(position, kWarpReach, agentTypeId, areaMask);
    if (!onMesh) return false;
    ResetPath();
    Owner().SetPosition(*onMesh);
    return true;
}

bool NavAgent::CalculatePath(Vec3 target, NavPath& path) const {
    const NavMesh* mesh = (areaMask & NavMeshSurface::kWalkableArea) != 0 ? NavMeshSurface::Current(agentTypeId) : nullptr;
    path = mesh ? mesh->FindPath(Owner().Position(), target) : NavPath{};
    return !path.corners.empty();
}

bool NavAgent::SetDestination(Vec3 destination) {
    const NavMesh* mesh = NavMeshSurface::Current(agentTypeId);
    NavPath path = mesh ? mesh->FindPath(Owner().Position(), destination) : NavPath{};
    if (path.corners.empty()) return false;
    m_path = std::move(path);
    m_corner = 0;
    m_nextPosition = m_path.corners.front();
    // A distance of 0 still steps past the first corner, where the point already is, so the agent
    // heads for the second.
    Advance(std::max(kShortestLead - Lead(), 0.f));
    return true;
}

NavPath NavAgent::Path() const {
    if (!HasPath()) return {};
    NavPath rest{m_path.status, {m_nextPosition}};
    rest.corners.insert(rest.corners.end(), m_path.corners.begin() + m_corner, m_path.corners.end());
    return rest;
}

void NavAgent::OnFrame() {
    m_velocity = HasPath() ? MoveTowards(m_velocity, speed, acceleration * Time::Delta()) : 0;
    if (!HasPath()) return;

    // Below the longest lead, the step follows the speed but is clamped to keep the lead in range:
    // at 0.45 it is between 0.05 and 0.25 metres. From 0.7 up to 2 the point waits for the object.
    const float lead = Lead();
    if (m_nextPosition == m_path.corners.back() && lead <= radius) return ResetPath();
    if (lead > kStrayed)
        SetDestination(m_path.corners.back());
    else if (lead < kLongestLead)
        Advance(Clamp(m_velocity * Time::Delta(), kShortestLead - lead, kLongestLead - lead));
    NoteProgress();
}

float NavAgent::Lead() const {
    // Height is left out, so an object whose position lies above the floor can still arrive.
    return Length(ProjectOnPlane(m_nextPosition - Owner().Position(), kUp));
}

void NavAgent::Advance(float distance) {
    // Spends the distance corner by corner: with 0.5 to go and a corner 0.2 away, 0.3 is left for
    // the next stretch. At the last corner the rest is dropped, so `m_corner` stays a valid index.
    // The path must not be empty.
    for (;; ++m_corner) {
        const Vec3 corner = m_path.corners[m_corner];
        const float toCorner = Distance(m_nextPosition, corner);
        m_nextPosition = MoveTowards(m_nextPosition, corner, distance);
        distance -= toCorner;
        if (distance < 0 || m_corner + 1 == m_path.corners.size()) return;
    }
}

void NavAgent::NoteProgress() {
    m_heldSeconds += Time::Delta();
    if (Distance(Owner().Position(), m_lastHeadway) < kHeadway) {
        if (m_heldSeconds < kPatience) return;
        // Runs on into the lines below, so the next path starts with a fresh count.
        ResetPath();
    }
    m_lastHeadway = Owner().Position();
    m_heldSeconds = 0;
}

}  // namespace Engine
