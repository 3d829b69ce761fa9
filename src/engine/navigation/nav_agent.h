#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/component.h"

namespace Engine {

/// Leads a walker along a path: it moves a point just ahead of its object, and leaves following that point to the walker.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// False, with the path as it was, when there is no way.
    bool SetDestination(Vec3 destination);
    /// Puts the object on the mesh near the position, without a path; false, and nothing moved, off the mesh.
    bool Warp(Vec3 position);
    /// The way from where the object stands, without following it; false when there is none.
    bool CalculatePath(Vec3 target, NavPath& path) const;
    void ResetPath() { m_path = {}; }
    /// False again once the object has arrived, or has been held up for good.
    bool HasPath() const { return !m_path.corners.empty(); }
    /// What is left of the path, from the next position on.
    NavPath Path() const;
    Vec3 NextPosition() const { return HasPath() ? m_nextPosition : Owner().Position(); }
    /// The corner that it is heading for.
    Vec3 SteeringTarget() const { return HasPath() ? m_path.corners[m_corner] : Owner().Position(); }

    float radius = 0.35f;      ///< Metres; arriving is coming this near.
    float speed = 3.5f;        ///< Metres a second. A faster walker pushes the point along, and a slower one holds it back.
    float acceleration = 8;    ///< Metres a second, each second.
    float angularSpeed = 120;  ///< Degrees a second.
    int agentTypeId = 0;       ///< Which of the map's meshes it walks on.
    int areaMask = NavMeshSurface::kAllAreas;

private:
    void OnFrame() override;
    void OnSwitchedOff() override { ResetPath(); }

    float Lead() const;
    void Advance(float distance);
    void NoteProgress();

    NavPath m_path;
    size_t m_corner = 0;
    Vec3 m_nextPosition{0};   ///< Metres.
    float m_velocity = 0;     ///< Metres a second along the path.
    Vec3 m_lastHeadway{0};    ///< Where the object was when it last got somewhere.
    float m_heldSeconds = 0;  ///< Seconds without getting anywhere.
};

}  // namespace Engine
