/*
 * Turns a collider's local shape into world-space solids on demand, and tells the index, the
 * simulation and an attached body when that shape changes. A move or a change of shape just marks
 * the cached solids stale; Refresh rebuilds them through BuildSolids when Solids or WorldBounds is
 * next read, so a later read may rewrite what an earlier reference shows. Setters that alter the
 * geometry must end in Reshape, which also discards the cached reach and the scenery body. Reach
 * has to bound whatever BuildSolids makes, because the index fits the boxes of its groups from it
 * before any solids exist.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("center", m_center);
    fields.Optional("isTrigger", m_isTrigger);
    fields.Optional("visitsTriggers", m_visitsTriggers);
    fields.Optional("hiddenFromQueries", m_isHiddenFromQueries);
    fields.Optional("material", m_material);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // Set before Reshape, because a still collider leaves its tree there and its new group entry
    // copies the kind. One that was already moving keeps its old entry until Relayer refreshes it.
    m_isTrigger = isTrigger;
    Reshape();
    if (m_physics) m_physics->m_index.MarkKindsChanged();
    if (m_physics && m_isMobile) m_physics->m_index.Relayer(*this);
}

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

const Bounds& Collider::WorldBounds() {
    Refresh();
    return m_bounds;
}

const std::vector<Solid>& Collider::Solids() {
    Refresh();
    return m_solids;
}

Vec3 Collider::ClosestPoint(Vec3 point) {
    // With no solids this start value survives and the point itself comes back, as it also does
    // for a point inside a solid.
    SolidTouch nearest{kInfinity, point, {}};
    for (const Solid& solid : Solids()) {
        const SolidTouch touch = Separation(solid, {point, point, 0});
        if (touch.distance < nearest.distance) nearest = touch;
    }
    return nearest.distance > 0 ? nearest.point : point;
}

void Collider::IgnoreCollision(Collider& other) {
    for (auto [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Handles that have become null are dropped here, so that the list does not gather dead
        // entries.
        std::erase(one->m_ignored, nullptr);
        one->m_ignored.emplace_back(another);
    }
    Reshape();
}

void Collider::Reshape() {
    m_reach = -1;
    OnMoved();
    // SyncScenery would merely move an existing scenery body, so a new shape needs the old one
    // gone.
    m_scenery.reset();
    if (m_physics) m_physics->m_hasNewScenery = true;
    if (m_attachedBody) m_attachedBody->Rebuild();
}

void Collider::OnSwitchedOn() {
    WatchPose();
    // Add asks VisitsTriggers, which by default looks at m_attachedBody, so the body must be known
    // by then. A collider with a body thus starts among the moving ones.
    if (auto* body = GetComponent<RigidBody>()) m_attachedBody = body;
    m_physics = &GetWorld().Get<Physics>();
    m_physics->m_index.Add(*this);
    Reshape();
}

void Collider::OnSwitchedOff() {
    // Remove clears the leaf and the group, so the Reshape below reaches OnMoved with nothing left
    // that would make it use the null m_physics.
    std::exchange(m_physics, nullptr)->m_index.Remove(*this);
    m_visitedTriggers.clear();
    Reshape();
}

void Collider::OnMoved() {
    m_isStale = true;
    // A leaf or a group is held only while the index lists the collider, so m_physics is set in
    // both branches. A collider still waiting among the arrivals has neither, and being marked
    // stale is enough for it.
    if (m_leaf) {
        m_physics->m_index.Mobilise(*this);
    } else if (m_group >= 0) {
        m_physics->m_index.MarkMoved(*this);
    }
}

void Collider::OnLayerChanged() {
    if (m_physics) m_physics->m_index.MarkKindsChanged();
    if (m_physics && m_isMobile) m_physics->m_index.Relayer(*this);
}

void Collider::OnParentChanged() {
    if (m_group >= 0) m_physics->m_index.Regroup(*this);
}

void Collider::Refresh() {
    // While the collider is switched off, every read rebuilds the solids, whatever the stale flag
    // says.
    if (!m_isStale && m_physics) return;
    m_isStale = false;
    m_solids.clear();
    BuildSolids(m_solids);
    // A shape without solids, such as a mesh with no triangles, still gets bounds, placed at its
    // object's position.
    m_bounds = m_solids.empty() ? Bounds{Owner().Position()} : BoundsOf(m_solids[0]);
    if (m_solids.size() <= 1) return;
    m_solidTree = std::make_unique<BoundsTree>();
    for (int index = 0; const Solid& solid : m_solids) {
        // The ids in this tree are indices into m_solids, so the two must be rebuilt together.
        m_solidTree->Insert(BoundsOf(solid), index++);
        m_bounds.Encapsulate(BoundsOf(solid));
    }
    m_solidTree->Rebalance();
}

void Collider::EncloseRoughly(Vec3& min, Vec3& max) const {
    // The square root of the sum of the axes' squares is at least the most that the matrix stretches any direction, shear
    // included; the slack covers the rounding of the solids' own arithmetic.
    constexpr float kSlack = 1e-4f;  ///< Metres, and a share of the reach.
    const Mat4& matrix = Owner().LocalToWorld();
    // At a uniform scale of 2 this gives the root of 12, about 3.46, where the true stretch is 2.
    // A sphere of radius 0.5 at its object's origin then gets a reach of about 1.73 metres instead
    // of 1.
    const float stretch = std::sqrt(Dot(Vec3(matrix[0]), Vec3(matrix[0])) + Dot(Vec3(matrix[1]), Vec3(matrix[1])) +
                                    Dot(Vec3(matrix[2]), Vec3(matrix[2])));
    // The reach is local and does not depend on the pose, so it outlives moves and is worked out
    // again only after Reshape.
    if (m_reach < 0) m_reach = Reach();
    const float reach = m_reach * stretch * (1 + kSlack) + kSlack;
    const Vec3 origin(matrix[3]);
    min = glm::min(min, origin - reach);
    max = glm::max(max, origin + reach);
}

void Collider::SyncScenery(Simulation& simulation) {
    if (m_isTrigger || m_attachedBody || (m_scenery && m_sceneryPoseVersion == Owner().PoseVersion())) return;
    const Pose pose{Owner().Position(), Owner().Rotation()};
    m_sceneryPoseVersion = Owner().PoseVersion();
    // A body that exists is moved rather than built anew; the version stored above keeps the next
    // call from repeating the work.
    if (m_scenery) return m_scenery->SetPose(pose);
    m_scenery = std::make_unique<Simulation::Body>(simulation, m_id, Solids(), pose, BodySettings{.mass = 0});
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", m_size);
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

void BoxCollider::BuildSolids(std::vector<Solid>& solids) const {
    // The absolute value keeps a mirrored object's extents positive: a size of (2, 1, 4) at a
    // scale of (-1, 2, 1) gives half extents of (1, 1, 2).
    solids.emplace_back(
        BoxSolid{Owner().TransformPoint(Center()), Owner().Rotation(), glm::abs(m_size * Owner().WorldScale()) * 0.5f});
}

float BoxCollider::Reach() const {
    // The offset of the centre plus half the diagonal bounds the corners at any rotation; a unit
    // cube at the origin reaches about 0.87.
    return Length(Center()) + Length(m_size) * 0.5f;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", m_radius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

void SphereCollider::BuildSolids(std::vector<Solid>& solids) const {
    const Vec3 center = Owner().TransformPoint(Center());
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // A sphere is a capsule whose ends coincide. A radius of 0.5 at a scale of (1, 3, 2) becomes
    // 1.5.
    solids.emplace_back(CapsuleSolid{center, center, m_radius * std::max({scale.x, scale.y, scale.z})});
}

float SphereCollider::Reach() const {
    return Length(Center()) + std::abs(m_radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", m_radius);
    fields.Optional("height", m_height);
    fields.Optional("axis", m_axis);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    Reshape();
}

void CapsuleCollider::BuildSolids(std::vector<Solid>& solids) const {
    const int axis = static_cast<int>(m_axis);
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float radius = m_radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 halfShaft(0);
    // The shaft is what the round ends leave of the height. The default shape, at a scale of 1,
    // has a half shaft of 1 - 0.5 = 0.5; at a scale of (2, 1, 1) the radius grows to 1, nothing is
    // left, and the capsule becomes a sphere.
    halfShaft[axis] = std::max(0.0f, m_height * scale[axis] / 2 - radius);
    halfShaft = Owner().TransformDirection(halfShaft);
    const Vec3 center = Owner().TransformPoint(Center());
    solids.emplace_back(CapsuleSolid{center - halfShaft, center + halfShaft, radius});
}

float CapsuleCollider::Reach() const {
    // The radius counts when the height is less than the diameter, since the solid is then a
    // sphere.
    return Length(Center()) + std::max(std::abs(m_height) / 2, std::abs(m_radius));
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("vertices", m_vertices);
    fields.Required("triangles", m_triangles);
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(m_vertices); };
    // BuildSolids reads three indices at a time and looks up vertices without checking, so it
    // relies on this test. An empty triangle list passes.
    if (m_triangles.size() % 3 != 0 || !std::ranges::all_of(m_triangles, isVertex))
        fields.Fail("a triangle needs three of the vertices");
}

void MeshCollider::BuildSolids(std::vector<Solid>& solids) const {
    const auto corner = [this](size_t index) { return Owner().TransformPoint(Center() + m_vertices[m_triangles[index]]); };
    for (size_t first = 0; first < m_triangles.size(); first += 3)
        solids.emplace_back(TriangleSolid{corner(first), corner(first + 1), corner(first + 2)});
}

float MeshCollider::Reach() const {
    float reach = 0;
    // No point of a triangle lies farther from the origin than its farthest corner, so the
    // vertices suffice.
    for (const Vec3& vertex : m_vertices) reach = std::max(reach, Length(Center() + vertex));
    return reach;
}

}  // namespace Engine
