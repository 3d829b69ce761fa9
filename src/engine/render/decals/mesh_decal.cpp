/*
 * Builds the meshes that show pictures on scene surfaces and hands each to a MeshRenderer on the
 * decal's own object. For a mesh decal, UpdateDecal gathers the renderers that touch its box,
 * merges their triangles into decal space and makes a new mesh from them. A screen-space decal
 * ignores receivers and keeps one box mesh, whose colours and texture coordinates it rewrites.
 * Both share decalMesh, which the renderer also holds, and NeedUpdate, without which a mesh decal
 * does not build.
 */
#include "engine/render/decals/mesh_decal.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/sprite_extensions.h"
#include "engine/render/lod_group.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace Engine::Decals {

namespace {

int NextDecalNumber() {
    static int count = 0;
    return ++count;
}

/// Where the ray first meets a triangle of the mesh, and that triangle's normal.
std::optional<std::pair<Vec3, Vec3>> CastOnMesh(const MeshData& mesh, Vec3 origin, Vec3 direction, float length) {
    std::optional<std::pair<Vec3, Vec3>> hit;
    // Shrinks with each accepted hit, so the last triangle accepted is the closest. It is compared
    // with t, which is a distance only when direction has length one.
    float nearest = length;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 ab = b - a, ac = c - a;
        const Vec3 p = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vec3 s = origin - a;
        const float u = glm::dot(s, p) / determinant;
        const Vec3 q = glm::cross(s, ab);
        const float v = glm::dot(direction, q) / determinant;
        const float t = glm::dot(ac, q) / determinant;
        // u and v weigh the hit towards b and c: 0.7 with 0.4 sums to 1.1, so that point lies past
        // the edge b-c.
        if (u < 0 || v < 0 || u + v > 1 || t < 0 || t > nearest) continue;
        nearest = t;
        Vec3 normal = glm::normalize(glm::cross(ab, ac));
        // Triangles are hit from behind as well, so the normal is turned against the ray to face
        // the side it came from.
        if (glm::dot(normal, direction) > 0) normal = -normal;
        hit = std::pair(origin + direction * t, normal);
    }
    return hit;
}

}  // namespace

void DecalBase::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("sprite", sprite);
}

void DecalBase::RebuildAllDecals(World& world) {
    for (const auto& decal : world.FindComponents<DecalBase>()) {
        // MeshDecal::UpdateDecal returns at once while this is clear, so without it those decals
        // would keep their old mesh.
        decal->NeedUpdate = true;
        decal->UpdateDecal();
    }
}

void DecalBase::FixDecalSizeRatio() {
    float aspect = 0;
    if (sprite) {
        aspect = SpriteExtensions::GetRatio(sprite.get());
    } else if (const auto texture = CurrentTexture(); texture && texture->Height() > 0) {
        aspect = float(texture->Width()) / float(texture->Height());
    }
    if (aspect <= 0) return;
    Vec3 scale = Owner().LocalScale();
    const float s = (scale.x + scale.z) / 2;
    // k is the mean of the new sides over s, and dividing by it restores that mean. Scales 3 and 1
    // with aspect 2 give s = 2, sides 2 and 1 and k = 0.75, so x and z become about 2.67 and 1.33,
    // which average 2 again.
    const float k = ((s + s / aspect) / 2) / s;
    Owner().SetLocalScale({s / k, scale.y, (s / aspect) / k});
}

void DecalBase::UpdateDecal() {
    Renderer().sortingOrder = sortingOrder;
}

// Adds the renderer on first use, so even queries such as IsValid can change the object. A
// renderer already there keeps its material and shadow setting.
MeshRenderer& DecalBase::Renderer() {
    if (auto* renderer = GetComponent<MeshRenderer>()) return *renderer;
    auto& renderer = Owner().AddComponent<MeshRenderer>();
    renderer.SetMaterial(GetWorld().GetResources().Load<Material>("Materials/Decal"));
    renderer.shadows = ShadowCasting::Off;
    return renderer;
}

bool DecalBase::IsValid() {
    return Renderer().mesh != nullptr;
}

int DecalBase::VertexCount() {
    return IsValid() ? static_cast<int>(Renderer().mesh->Data().positions.size()) : 0;
}

int DecalBase::TrianglesCount() {
    return IsValid() ? Renderer().mesh->Data().TriangleCount() : 0;
}

std::shared_ptr<Texture> DecalBase::TextureFromMaterial() {
    const auto& materials = Renderer().materials;
    return !materials.empty() && materials[0] ? materials[0]->GetTexture("_MainTex") : nullptr;
}

std::shared_ptr<Texture> DecalBase::CurrentTexture() {
    return sprite ? sprite->SourceTexture() : TextureFromMaterial();
}

Vec4 DecalBase::RectUV() const {
    if (!sprite) return {0, 0, 1, 1};
    const Rect rect = SpriteExtensions::GetRelativeRect(*sprite);
    return {rect.x, rect.y, rect.width, rect.height};
}

std::string DecalBase::SpriteName() {
    if (sprite && !sprite->AssetName().empty()) return sprite->AssetName();
    if (const auto texture = CurrentTexture(); texture && !texture->AssetName().empty()) return texture->AssetName();
    return "None";
}

std::string DecalBase::MeshName() {
    if (m_number == 0) m_number = NextDecalNumber();
    return fmt::format("{0} [{1}] {2}", Owner().Name(), SpriteName(), m_number);
}

void DecalBase::OnSwitchedOn() {
    NeedUpdate = true;
    UpdateDecal();
}

void DecalBase::OnSwitchedOff() {
    if (decalMesh) {
        // The renderer was given this same mesh, so dropping the pointer alone would leave it the
        // old geometry. The null pointer then makes ScreenSpaceDecal::UpdateDecal generate its box
        // afresh.
        decalMesh->Edit().Clear();
        decalMesh.reset();
    }
}

void MeshDecal::Describe(Fields& fields) {
    DecalBase::Describe(fields);
    fields.Optional("decalType", decalType);
    fields.Optional("layerMask", layerMask);
    fields.Optional("lodsMode", lodsMode);
    fields.Optional("castOnlyOnStaticObjects", castOnlyOnStaticObjects);
    fields.Optional("ignoreByQueueThreshold", ignoreByQueueThreshold);
    fields.Optional("queueThreshold", queueThreshold);
    fields.Optional("angleThreshold", angleThreshold);
    fields.Optional("pushDistance", pushDistance);
    fields.Optional("smoothNormals", smoothNormals);
    fields.Optional("falloffSettings", falloffSettings);
}

void MeshDecal::OnFirstFrame() {
    // Every receiver exists by now; the mesh is cut once and then only drawn.
    NeedUpdate = true;
    // A build started by OnSwitchedOn clears the flag, so if it were not set again this call could
    // return without seeing later receivers.
    UpdateDecal();
}

void MeshDecal::UpdateDecal() {
    // While the decal is switched off the flag stays set for later. A changed sorting order also
    // reaches the renderer only past this point, so it needs NeedUpdate too.
    if (!NeedUpdate || !IsSwitchedOn()) return;
    DecalBase::UpdateDecal();
    std::optional<MeshData> built = BuildDecalMesh();
    decalMesh = built ? std::make_shared<Mesh>(std::move(*built)) : nullptr;
    Renderer().mesh = decalMesh;
    NeedUpdate = false;
}

std::optional<MeshData> MeshDecal::BuildDecalMesh() {
    // Must come first, as GetCombinedMesh reads the list filled here. It holds raw pointers, so
    // refresh it before each merge.
    RefreshAffectedMeshFilters();
    const MeshData combined = GetCombinedMesh();
    std::optional<MeshData> mesh = decalType == DecalType::Flat ? BuildFlatMesh(combined) : BuildCroppedMesh(combined);
    if (auto* group = GetComponent<LodGroup>()) group->RecalculateBounds();
    return mesh;
}

Bounds MeshDecal::decalAABB() const {
    return Bounds{Vec3(0), Vec3(1)}.Transformed(Owner().LocalToWorld());
}

void MeshDecal::RefreshAffectedMeshFilters() {
    AffectedMeshFilters.clear();
    const Bounds box = decalAABB();
    const std::vector<MeshRenderer*> excluded = GetExcludedMeshFiltersByLods();
    for (const auto& renderer : GetWorld().FindComponents<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        if (!layerMask.Contains(renderer->Owner().Layer())) continue;
        if (castOnlyOnStaticObjects && !renderer->IsStatic()) continue;
        if (!renderer->IsSwitchedOn()) continue;
        if (!box.Intersects(renderer->WorldBounds())) continue;
        // Skips objects that carry a decal, this one included; otherwise the decal's own renderer
        // could become one of its receivers.
        if (renderer->GetComponent<DecalBase>()) continue;
        if (std::ranges::find(excluded, renderer.Get()) != excluded.end()) continue;
        AffectedMeshFilters.push_back(renderer.Get());
    }
}

std::vector<MeshRenderer*> MeshDecal::GetExcludedMeshFiltersByLods() const {
    std::vector<MeshRenderer*> excluded;
    if (lodsMode == LodsMode::UseAll) return excluded;
    for (const auto& group : GetWorld().FindComponents<LodGroup>()) {
        const std::vector<LodLevel>& levels = group->Levels();
        for (std::size_t level = 0; level < levels.size(); ++level) {
            // With three levels, UseFirst keeps level 0 and UseLast level 2. IgnoreAll matches
            // neither case, so it excludes the renderers of every level.
            const bool kept =
                (lodsMode == LodsMode::UseFirst && level == 0) || (lodsMode == LodsMode::UseLast && level + 1 == levels.size());
            if (kept) continue;
            for (const auto& renderer : levels[level].renderers) {
                auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer.Get());
                if (meshRenderer && meshRenderer->mesh && std::ranges::find(excluded, meshRenderer) == excluded.end())
                    excluded.push_back(meshRenderer);
            }
        }
    }
    return excluded;
}

MeshData MeshDecal::GetCombinedMesh() const {
    const Mat4 toDecal = glm::inverse(Owner().LocalToWorld());
    MeshData combined;
    for (MeshRenderer* receiver : AffectedMeshFilters) {
        if (!receiver->mesh || receiver->materials.empty() || !receiver->materials[0]) continue;
        // Only the first material counts. With a threshold of 2500, queue 2500 still receives the
        // decal and 2501 does not.
        if (ignoreByQueueThreshold && receiver->materials[0]->queue > queueThreshold) continue;
        const MeshData& data = receiver->mesh->Data();
        MeshData plain;
        plain.positions = data.positions;
        plain.normals = data.normals;
        plain.indices = data.indices;
        // Goes from receiver space to the world and on into the decal's box. For an unturned decal
        // at x = 3 with scale 2, a vertex at world x = 5 lands at (5 - 3) / 2 = 1, the edge of the
        // box.
        combined.Append(plain, toDecal * receiver->Owner().LocalToWorld());
    }
    return combined;
}

std::optional<MeshData> MeshDecal::BuildCroppedMesh(const MeshData& combinedMesh) {
    MeshDecalBuilder builder(combinedMesh);
    builder.angleThreshold = angleThreshold;
    builder.bounds = Bounds{Vec3(0), Vec3(1)};
    builder.color = color;
    builder.rect = RectUV();
    builder.pushDistance = pushDistance;
    builder.isSmoothNormals = smoothNormals;
    builder.falloffSettings = falloffSettings;
    std::optional<MeshData> mesh = builder.CreateMesh(true);
    OpenEdges = builder.openEdges;
    builder.Clear();
    return mesh;
}

std::optional<MeshData> MeshDecal::BuildFlatMesh(const MeshData& combinedMesh) {
    const Vec3 top(0, 1, 0), bottom(0, -1, 0);
    // One ray down the middle of the box decides for the whole picture; a surface at y = 0.25 is
    // hit after 0.75 of its 2 units.
    const auto hit = CastOnMesh(combinedMesh, top, glm::normalize(bottom - top), glm::length(bottom - top));
    if (!hit) return std::nullopt;
    const auto [point, normal] = *hit;
    // The angle is measured in the world, where the box may be stretched.
    const Mat4& toWorld = Owner().LocalToWorld();
    const Vec3 up = Vec3(toWorld * Vec4(top - bottom, 0));
    // Uneven scale needs the inverse transpose for normals. With a y scale of 4, a normal 45
    // degrees from up in decal space stands at about 76 in the world, because the slope has become
    // four times as steep.
    const Vec3 worldNormal = glm::transpose(glm::inverse(glm::mat3(toWorld))) * normal;
    // The negated less-than also refuses an angle that is not a number. An angle equal to the
    // threshold is refused as well.
    if (!(AngleBetween(up, worldNormal) < angleThreshold)) return std::nullopt;
    const Mat4 matrix = glm::translate(Mat4(1), point) * glm::mat4_cast(FromToRotation(Vec3(0, 1, 0), glm::normalize(normal)));
    const Vec4 rect = RectUV();
    const std::optional<MeshData> outline = sprite ? std::optional(MeshDecalUtility::GetRectOutline(rect)) : std::nullopt;
    MeshData mesh = MeshDecalUtility::BuildMeshFromSprite(outline ? &*outline : nullptr, rect, matrix, normal * pushDistance);
    mesh.colors.assign(mesh.positions.size(), color);
    return mesh;
}

std::optional<MeshData> MeshDecalJob::BuildDecalMesh() {
    NeedUpdate = true;
    RefreshAffectedMeshFilters();
    MeshData mesh = BuildJobMesh(GetCombinedMesh(), Bounds{Vec3(0), Vec3(1)}, RectUV(), angleThreshold, pushDistance, color);
    if (mesh.indices.empty()) return std::nullopt;
    return mesh;
}

const std::array<Vec3, 8> ScreenSpaceDecal::defaultVertices = {Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(1, 1, -1),
                                                               Vec3(-1, 1, -1),  Vec3(-1, 1, 1),  Vec3(1, 1, 1),
                                                               Vec3(1, -1, 1),   Vec3(-1, -1, 1)};

Vec4 ScreenSpaceDecal::GetTilingOffset() const {
    const Vec4 rect = RectUV();
    // Size goes before position: a region at (0.5, 0) with size 0.25 by 1 becomes (0.25, 1, 0.5,
    // 0).
    return {rect.z, rect.w, rect.x, rect.y};
}

// Does not look at NeedUpdate: each call refreshes colour, coordinates and name, while the box
// itself is generated only when decalMesh is null.
void ScreenSpaceDecal::UpdateDecal() {
    DecalBase::UpdateDecal();
    if (!decalMesh) decalMesh = GenerateDecalMesh();
    UpdateMeshColor();
    UpdateMeshUV();
    decalMesh->SetAssetName(MeshName());
    Renderer().mesh = decalMesh;
    NeedUpdate = false;
}

std::shared_ptr<Mesh> ScreenSpaceDecal::GenerateDecalMesh() const {
    MeshData data;
    data.positions.assign(defaultVertices.begin(), defaultVertices.end());
    // Twelve triangles share the eight corners, so these numbers depend on the order of
    // defaultVertices. Each is wound so that the cross product of its edges points out of the box.
    data.indices = {0, 2, 1, 0, 3, 2, 2, 3, 4, 2, 4, 5, 1, 2, 5, 1, 5, 6, 0, 7, 4, 0, 4, 3, 5, 4, 7, 5, 7, 6, 0, 6, 7, 0, 1, 6};
    data.normals.assign(8, kUp);
    data.tangents.assign(8, Vec4(0, 0, 1, 1));
    data.colors.assign(8, color);
    data.uvs[0].assign(8, GetTilingOffset());
    return std::make_shared<Mesh>(std::move(data));
}

void ScreenSpaceDecal::UpdateMeshColor() {
    if (decalMesh) decalMesh->Edit().colors.assign(decalMesh->Data().positions.size(), color);
}

void ScreenSpaceDecal::UpdateMeshUV() {
    if (decalMesh) decalMesh->Edit().uvs[0].assign(decalMesh->Data().positions.size(), GetTilingOffset());
}

}  // namespace Engine::Decals
