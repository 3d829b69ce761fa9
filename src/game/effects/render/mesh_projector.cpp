/*
 * Lays a mesh onto the colliders beneath it by casting a ray from each vertex along the object's
 * own down axis. The source mesh is remembered once and never written to; each deformation builds
 * a new mesh from it and puts that on the renderer. Influence data from the source, such as
 * colours or texture coordinates, decides how far each vertex follows its hit. Switching on
 * deforms only if no result exists yet, and switching off shows the source again. The
 * level-of-detail helper updates the projectors of all its group's renderers and then the group's
 * bounds.
 */
#include "game/effects/render/mesh_projector.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/foundation/helpers/math_helpers.h"

namespace Orv {
namespace {

/// Every hit along a ray, nearest first, each collider once.
std::vector<RaycastHit> HitsAlong(Physics& physics, const Ray& ray, float length, LayerMask layers) {
    std::vector<RaycastHit> hits;
    float covered = 0;
    while (covered < length) {
        const Ray rest{ray.GetPoint(covered), ray.direction};
        const auto hit = physics.Raycast(rest, length - covered, layers, Triggers::Ignore);
        if (!hit) break;
        // The distance is measured from the start of the whole ray, not of this cast: a first hit
        // at 1 restarts the ray at 1.002, and a second hit 0.5 further on is stored as 1.502.
        hits.push_back({hit->collider, hit->point, hit->normal, covered + hit->distance});
        // The small step past the surface keeps the next cast from finding the same point again,
        // and makes sure that the loop advances.
        covered += hit->distance + 0.002f;
    }
    return hits;
}

}  // namespace

void MeshProjector::Describe(Fields& fields) {
    fields.Optional("layerMask", m_layerMask);
    fields.Optional("ignoredColliders", m_ignoredColliders);
    fields.Optional("influenceMap", m_influenceMap);
    fields.Optional("influenceChannel", m_influenceChannel);
    fields.Optional("influenceCurve", m_influenceCurve);
    fields.Optional("invertInfluenceMap", m_invertInfluenceMap);
    fields.Optional("projectionRearDistance", m_projectionRearDistance);
    fields.Optional("projectionFarDistance", m_projectionFarDistance);
    fields.Optional("offset", m_offset);
    fields.Optional("normalsInfluence", m_normalsInfluence);
    fields.Optional("showOriginalGizmo", m_showOriginalGizmo);
    fields.Optional("showBoundsGizmo", m_showBoundsGizmo);
}

Vec3 MeshProjector::projectionDirection() const {
    // The zero fourth component keeps the object's position out of the direction.
    const Vec3 down(Owner().LocalToWorld() * Vec4(-kUp, 0));
    // An object scaled flat along this axis has no direction, and normalizing would divide by
    // zero.
    return Length(down) < 0.00001f ? Vec3(0) : Normalized(down);
}

Bounds MeshProjector::deformedBounds() const {
    return m_deformedMesh ? m_deformedMesh->LocalBounds() : Bounds{Vec3(0), Vec3(0)};
}

void MeshProjector::Bind() {
    if (!m_renderer) m_renderer = GetComponent<MeshRenderer>();
    // Taken only once, while the renderer still shows the source; taken again later, it could be
    // the deformed mesh, and deformations would pile up.
    if (!m_sharedMesh && m_renderer) m_sharedMesh = m_renderer->mesh;
}

void MeshProjector::OnSwitchedOn() {
    UpdateBounds();
}

void MeshProjector::OnSwitchedOff() {
    // The deformed mesh is kept, so switching on again shows it without new casts.
    if (m_renderer && m_sharedMesh) m_renderer->mesh = m_sharedMesh;
}

void MeshProjector::UpdateBounds() {
    Bind();
    // The level is laid down as it loads, as its editor would have done it; the game then keeps the shape.
    if (!m_deformedMesh) DeformMesh();
    // A failed deformation leaves a mesh without vertices, and this test then keeps the source on
    // screen.
    if (m_renderer && m_sharedMesh && m_deformedMesh && !m_deformedMesh->Data().positions.empty())
        m_renderer->mesh = m_deformedMesh;
}

void MeshProjector::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
}

void MeshProjector::UpdateAllProjectors() {
    // Static: no container reaches it, so it asks the one running world.
    for (const auto& projector : World::Current().FindComponents<MeshProjector>()) projector->DeformMesh();
}

void MeshProjector::IgnoreChildrenColliders() {
    for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) {
        if (std::ranges::count(m_ignoredColliders, collider) == 0) m_ignoredColliders.push_back(collider);
    }
}

std::optional<std::vector<Vec4>> MeshProjector::WeightSources(const MeshData& data) const {
    std::vector<Vec4> sources;
    switch (m_influenceMap) {
    // Zeros mean a weight of 1 for every vertex, or 0 when the map is inverted.
    case InfluenceMap::None: sources.assign(data.positions.size(), Vec4(0)); break;
    case InfluenceMap::Position: {
        const Bounds box = BoundsOf(data.positions);
        for (const Vec3& position : data.positions) {
            const Vec3 relative = BoundsExtensions::RelativePosition(box, position);
            sources.emplace_back(m_influenceCurve.Evaluate(relative.x), m_influenceCurve.Evaluate(relative.y),
                                 m_influenceCurve.Evaluate(relative.z), 0);
        }
        break;
    }
    case InfluenceMap::Color:
        for (const Color& color : data.colors) sources.emplace_back(color.r, color.g, color.b, color.a);
        break;
    // The texture coordinate sets are numbered from UV1, which picks set 0.
    default: sources = data.uvs[static_cast<int>(m_influenceMap) - static_cast<int>(InfluenceMap::UV1)]; break;
    }
    // A mesh that lacks the chosen colours or coordinates ends here, since the caller needs one
    // entry per vertex.
    if (sources.size() != data.positions.size()) return std::nullopt;
    return sources;
}

void MeshProjector::DeformMesh() {
    if (!IsEnabled()) return;
    Bind();
    m_influenceMapIssue = false;
    if (!m_sharedMesh) return;
    const MeshData& source = m_sharedMesh->Data();
    // Replaced before the checks below, so a failure leaves an empty mesh rather than an outdated
    // shape.
    m_deformedMesh = std::make_shared<Mesh>();
    const auto weights = WeightSources(source);
    if (!weights || source.normals.size() != source.positions.size()) {
        m_influenceMapIssue = true;
        if (m_renderer) m_renderer->mesh = m_sharedMesh;
        return;
    }

    // Starting from a full copy, vertices that find no ground keep their place, and the triangles
    // and other streams carry over.
    MeshData deformed = source;
    const Mat4& toWorld = Owner().LocalToWorld();
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 down = projectionDirection();
    const float length = projectionDistance();
    for (size_t i = 0; i < source.positions.size(); ++i) {
        const float raw = static_cast<int>(m_influenceChannel) < 4 ? (*weights)[i][static_cast<int>(m_influenceChannel)] : 0;
        const float value = Clamp01(raw);
        // By default, high map values hold a vertex back: 0.25 gives a weight of 0.75, or 0.25
        // when inverted.
        const float weight = m_invertInfluenceMap ? value : 1 - value;
        const Vec3 point = TransformPoint(toWorld, source.positions[i]);
        // The ray starts behind the vertex, so it also finds a surface that the vertex has already
        // sunk below.
        const Ray ray{point - down * m_projectionRearDistance, down};
        const RaycastHit* chosen = nullptr;
        const auto hits = HitsAlong(*m_physics, ray, length, m_layerMask);
        // Hits come nearest first, so the first collider not on the ignore list wins; ignored ones
        // do not block what lies behind them.
        for (const RaycastHit& hit : hits) {
            if (std::ranges::count(m_ignoredColliders, hit.collider) == 0) {
                chosen = &hit;
                break;
            }
        }
        if (!chosen || chosen->distance <= 0.001f || chosen->distance >= length) continue;
        // A hit within the rear distance lies at or above the vertex, so the weight is overruled
        // and the vertex lifted fully. With a rear distance of 0.5, a hit at 0.3 gives 1, and one
        // at 2 gives the weight.
        const float t = Clamp01(chosen->distance <= m_projectionRearDistance ? 1.0f : weight);
        const Vec3 normal = Normalized(Vec3(toWorld * Vec4(source.normals[i], 0)));
        const Vec3 blended = normal + (chosen->normal - normal) * t;
        // For a vertex at height 2 over flat ground at 0, with t 0.5, offset 0.1 and normals
        // pointing up, the new height is 2 - 1 + 0.05 = 1.05.
        const Vec3 moved = point + (chosen->point - point) * t + blended * m_offset * t;
        deformed.positions[i] = TransformPoint(toLocal, moved);
        // The normals' influence affects only the stored normal; the offset above uses the full
        // blend.
        deformed.normals[i] = Vec3(toLocal * Vec4(normal + (blended - normal) * std::clamp(m_normalsInfluence, 0.0f, 1.0f), 0));
    }
    m_deformedMesh->Edit() = std::move(deformed);
    if (m_renderer) m_renderer->mesh = m_deformedMesh;
}

void MeshProjectorLODGroup::Describe(Fields& fields) {
    fields.Optional("showBoundsGizmo", m_showBoundsGizmo);
}

LodGroup* MeshProjectorLODGroup::lodGroup() const {
    return GetComponent<LodGroup>();
}

const std::vector<LodLevel>& MeshProjectorLODGroup::lods() const {
    // A static empty list gives the returned reference something lasting to point to when there is
    // no group.
    static const std::vector<LodLevel> none;
    const LodGroup* group = lodGroup();
    return group ? group->Levels() : none;
}

std::vector<MeshProjector*> MeshProjectorLODGroup::meshProjectors() const {
    std::vector<MeshProjector*> projectors;
    for (const LodLevel& level : lods()) {
        for (const auto& renderer : level.renderers) {
            MeshProjector* projector = renderer ? renderer->GetComponent<MeshProjector>() : nullptr;
            // Several renderers or levels may lead to the same projector, which is listed once so
            // that it is updated once.
            if (projector && std::ranges::count(projectors, projector) == 0) projectors.push_back(projector);
        }
    }
    return projectors;
}

void MeshProjectorLODGroup::UpdateLODs() {
    for (MeshProjector* projector : meshProjectors()) projector->UpdateBounds();
    // Comes after the projectors, because they may have just changed the meshes that the group's
    // renderers show.
    if (LodGroup* group = lodGroup()) group->RecalculateBounds();
}

}  // namespace Orv
