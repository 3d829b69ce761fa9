/*
 * Draws outlines around meshes in two passes, a mask and then a fill, with materials from a shared
 * style. When an outline is switched on, it stores smoothed normals in the meshes, notes the
 * levels of detail around its renderer and subscribes to the cameras' drawing. The controller
 * gathers outlines on renderers chosen by name and gives them the style of its present mode. An
 * outline without a style draws nothing, which is how a mode without one turns them off.
 */
#include "game/effects/outline/outline.h"

#include <map>
#include <tuple>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

/// The passes' depth tests by mode, as compare functions: 4 less or equal, 5 greater, 8 always.
struct DepthTests {
    int mask, fill;
};

// The mode decides where each pass may draw. OutlineHidden gives 8 and 5: the mask passes
// everywhere, the fill only where its depth is greater than the stored one.
DepthTests TestsOf(OutlineMode mode) {
    switch (mode) {
    case OutlineMode::OutlineAll: return {8, 8};
    case OutlineMode::OutlineVisible: return {8, 4};
    case OutlineMode::OutlineHidden: return {8, 5};
    case OutlineMode::OutlineAndSilhouette: return {4, 8};
    case OutlineMode::SilhouetteOnly: return {4, 5};
    }
    // Reached only by a value outside the enumeration, which is treated as OutlineAndSilhouette.
    return {4, 8};
}

Comparison ComparisonOf(int function) {
    return function == 5 ? Comparison::Greater : function == 8 ? Comparison::Always : Comparison::LessEqual;
}

// The test is written twice, as a shader property and as render state, and the two must agree.
void SetDepthTest(Material& material, int function) {
    material.SetFloat("_ZTest", static_cast<float>(function));
    material.state.depthTest = ComparisonOf(function);
}

}  // namespace

void OutlinerSO::Describe(Fields& fields) {
    fields.Optional("maskMaterial", m_maskMaterial);
    fields.Optional("fillMaterial", m_fillMaterial);
    fields.Optional("outlineMode", m_outlineMode);
    // Applied last, since the depth tests are written into the materials read above.
    SetOutlineMode(m_outlineMode);
}

// The tests go into the style's materials, so all outlines that use them change together.
void OutlinerSO::SetOutlineMode(OutlineMode mode) {
    if (!isValid()) return;
    const DepthTests tests = TestsOf(mode);
    SetDepthTest(*m_maskMaterial, tests.mask);
    SetDepthTest(*m_fillMaterial, tests.fill);
}

float OutlinerSO::outlineWidth() const {
    return m_fillMaterial ? m_fillMaterial->GetFloat("_OutlineWidth") : 5;
}

void OutlinerSO::SetOutlineWidth(float width) {
    if (m_fillMaterial) m_fillMaterial->SetFloat("_OutlineWidth", width);
}

Color OutlinerSO::outlineColor() const {
    return m_fillMaterial ? m_fillMaterial->GetColor("_OutlineColor") : Color(1, 0, 0, 1);
}

void OutlinerSO::SetOutlineColor(Color color) {
    if (m_fillMaterial) m_fillMaterial->SetColor("_OutlineColor", color);
}

void ListVector3::Describe(Fields& fields) {
    fields.Optional("data", data);
}

// One set for all outlines: a mesh shared by several objects gets its normals written once.
std::set<const Mesh*>& Outline::RegisteredMeshes() {
    static std::set<const Mesh*> meshes;
    return meshes;
}

// Vertices at one place get one common normal, so that a hard edge does not split when the outline
// is pushed outwards. At a cube's corner, (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), and all
// three vertices get about 0.577 on each axis.
std::vector<Vec3> Outline::SmoothNormals(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    std::vector<Vec3> smoothed = data.normals;
    smoothed.resize(data.positions.size());
    // Keyed by exact coordinates: vertices that differ by the smallest rounding are not joined.
    std::map<std::tuple<float, float, float>, std::vector<size_t>> byPosition;
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3& p = data.positions[i];
        byPosition[{p.x, p.y, p.z}].push_back(i);
    }
    for (const auto& [position, group] : byPosition) {
        if (group.size() < 2) continue;
        Vec3 sum(0);
        for (const size_t i : group) sum += i < data.normals.size() ? data.normals[i] : Vec3(0);
        const float length = Length(sum);
        // Opposite normals, as on a two-sided sheet, cancel out; the zero vector then avoids a
        // division by almost nothing.
        const Vec3 normal = length > 1e-5f ? sum / length : Vec3(0);
        for (const size_t i : group) smoothed[i] = normal;
    }
    return smoothed;
}

void Outline::Describe(Fields& fields) {
    if (int layer = m_layer; fields.Optional("layer", layer)) SetLayer(layer);
    if (std::shared_ptr<OutlinerSO> outliner; fields.Optional("outliner", outliner)) m_outliner = std::move(outliner);
    fields.Optional("precomputeOutline", m_precomputeOutline);
    fields.Optional("bakeKeys", m_bakeKeys);
    fields.Optional("bakeValues", m_bakeValues);
    // Keys and values are parallel lists, so unequal lengths make every pairing doubtful and both
    // are dropped. The normals are then computed when the outline is switched on.
    if ((!m_precomputeOutline && !m_bakeKeys.empty()) || m_bakeKeys.size() != m_bakeValues.size()) {
        m_bakeKeys.clear();
        m_bakeValues.clear();
    }
}

void Outline::SetOutliner(std::shared_ptr<Asset> outliner) {
    // An asset of another type becomes null, and the outline then draws nothing.
    m_outliner = std::dynamic_pointer_cast<OutlinerSO>(std::move(outliner));
}

void Outline::Inject(Container& services) {
    m_renderer = &services.Get<RenderSystem>();
}

void Outline::OnSwitchedOn() {
    m_sourceRenderer = GetComponent<MeshRenderer>();
    m_sourceMesh = m_sourceRenderer ? m_sourceRenderer->mesh : nullptr;
    // The source renderer must be known before FindLevels looks for it, and the subscription comes
    // last, when all that drawing reads is in place.
    PlaceSmoothNormals();
    FindLevels();
    m_drawing = m_renderer->beforeCamera.Subscribe([this](Camera& camera) { DrawLegacy(camera); });
}

void Outline::FindLevels() {
    m_lodRenderers.clear();
    m_currentLodIndex = -1;
    const LodGroup* group = Owner().GetComponentInParent<LodGroup>();
    if (!group) return;
    const std::vector<LodLevel>& levels = group->Levels();
    for (int level = 0; level < std::ssize(levels); ++level) {
        if (std::ranges::count(levels[level].renderers, m_sourceRenderer.Get()) > 0) {
            m_currentLodIndex = level;
            break;
        }
    }
    // A renderer that is in no level counts as ungrouped: the index stays -1 and the list empty,
    // so MinimumVisibleLevel also returns -1 and the comparison in DrawOutline lets it through.
    if (m_currentLodIndex < 0) return;
    for (const LodLevel& level : levels) m_lodRenderers.push_back(level.renderers);
}

// Levels run from finest to coarsest. If this renderer is in level 1 while one of level 0 is
// switched on and in view, the result is 0 and this outline is skipped.
int Outline::MinimumVisibleLevel(const Camera& camera) const {
    for (int level = 0; level < std::ssize(m_lodRenderers); ++level) {
        for (const auto& renderer : m_lodRenderers[level]) {
            if (renderer && renderer->IsSwitchedOn() && camera.View().Sees(renderer->WorldBounds())) return level;
        }
    }
    return -1;
}

void Outline::OnSwitchedOff() {
    // Drops the subscription, whose callback holds a bare pointer to this object.
    m_drawing = {};
}

void Outline::PlaceSmoothNormals() {
    for (const auto& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<Mesh>& mesh = renderer->mesh;
        // Insert reports false for a mesh that was handled before, by this outline or another.
        if (!mesh || !RegisteredMeshes().insert(mesh.get()).second) continue;
        const auto baked = std::ranges::find(m_bakeKeys, mesh);
        const std::vector<Vec3> normals =
            baked != m_bakeKeys.end() ? m_bakeValues[baked - m_bakeKeys.begin()].data : SmoothNormals(*mesh);
        // The channel needs one normal per vertex; baked data of another length is not written.
        if (normals.size() != mesh->Data().positions.size()) continue;
        // Written to the mesh itself, in its fourth set of texture coordinates, so the ordinary
        // normals used for lighting stay unchanged.
        std::vector<Vec4>& channel = mesh->Edit().uvs[3];
        channel.clear();
        for (const Vec3& normal : normals) channel.emplace_back(normal, 0);
    }
}

// Does the smoothing ahead of time, for inactive children too. Key and value are added together to
// keep the lists parallel, and a mesh that already has a key is not computed again.
void Outline::Bake() {
    for (const auto& renderer : Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!renderer->mesh || std::ranges::count(m_bakeKeys, renderer->mesh) > 0) continue;
        m_bakeKeys.push_back(renderer->mesh);
        m_bakeValues.push_back({SmoothNormals(*renderer->mesh)});
    }
}

void Outline::DrawOutline(Camera& camera, int layer) {
    if (!IsSwitchedOn() || !m_sourceRenderer || !m_sourceMesh || !m_sourceRenderer->IsSwitchedOn()) return;
    if (!m_outliner || !m_outliner->isValid() || !camera.layers.Contains(layer)) return;
    // Tested before the levels, which spares a walk through the group for objects out of view.
    if (!camera.View().Sees(m_sourceRenderer->WorldBounds())) return;
    // Of a group, only the finest level in sight is outlined.
    if (MinimumVisibleLevel(camera) != m_currentLodIndex) return;
    RenderSystem& render = *m_renderer;
    const Mat4 transform = Owner().LocalToWorld();
    render.DrawOnce({.mesh = m_sourceMesh, .material = m_outliner->maskMaterial(), .transform = transform, .layer = layer});
    render.DrawOnce({.mesh = m_sourceMesh, .material = m_outliner->fillMaterial(), .transform = transform, .layer = layer});
}

void OutlineController::Describe(Fields& fields) {
    fields.Optional("outlineMode", m_outlineMode);
    fields.Optional("enemyOutliner", m_enemyOutliner);
    fields.Optional("allyOutliner", m_allyOutliner);
    fields.Optional("playerOutliner", m_playerOutliner);
    fields.Optional("ignoreOutliner", m_ignoreOutliner);
    fields.Optional("layer", m_layer);
    fields.Optional("gameObjectNameMasks", m_gameObjectNameMasks);
    // Reaches only outlines that AssignOutlines has gathered; until then the list is empty and the
    // mode waits in its field.
    ActivateOutlines(m_outlineMode);
}

void OutlineController::SetOutline(Mode mode) {
    m_outlineMode = mode;
    ActivateOutlines(mode);
}

// Rebuilds the list from the enabled renderers whose object name contains one of the masks. Case
// matters: "Body" matches "Tank_Body_1" but not "body". With no masks, nothing is chosen.
void OutlineController::AssignOutlines() {
    m_outlineRenderers.clear();
    for (const auto& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        const std::string& name = renderer->Owner().Name();
        if (std::ranges::none_of(m_gameObjectNameMasks, [&](const auto& mask) { return name.find(mask) != std::string::npos; }))
            continue;
        auto& outline = renderer->Owner().GetOrAddComponent<Orv::Outline>();
        // Two renderers on one object lead to the same outline, which is listed once.
        if (std::ranges::count(m_outlineRenderers, Handle<Orv::Outline>(&outline)) > 0) continue;
        // Any earlier style is cleared here; the one for the present mode is given to the whole
        // list at the end.
        outline.SetOutliner(nullptr);
        outline.SetLayer(m_layer);
        m_outlineRenderers.emplace_back(&outline);
    }
    ActivateOutlines(m_outlineMode);
}

void OutlineController::ActivateOutlines(Mode mode) {
    const auto style = GetOutlinerByMode(mode);
    for (const auto& outline : m_outlineRenderers) {
        // The handle is empty if the outline has been destroyed since it was gathered.
        if (outline) outline->SetOutliner(style);
    }
}

std::shared_ptr<OutlinerSO> OutlineController::GetOutlinerByMode(Mode mode) const {
    switch (mode) {
    case Mode::Enemy: return m_enemyOutliner;
    case Mode::Ally: return m_allyOutliner;
    case Mode::Player: return m_playerOutliner;
    case Mode::Ignore: return m_ignoreOutliner;
    // A null style stops the drawing while the outlines stay in the list, ready for the next mode.
    default: return nullptr;
    }
}

void ExtensionMethods::AddOutliner(Renderer& renderer, std::shared_ptr<OutlinerSO> outliner) {
    if (!renderer.IsEnabled()) return;
    auto& outline = renderer.Owner().GetOrAddComponent<Outline>();
    outline.SetOutliner(std::move(outliner));
    outline.SetPrecomputeOutline(true);
    // The outline is prepared but left disabled, so the caller must enable it before it shows.
    outline.SetEnabled(false);
}

}  // namespace Orv
