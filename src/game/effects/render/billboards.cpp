/*
 * Draws distant objects as flat pictures that turn to the camera, in two ways. ImpostorRenderer
 * builds one mesh for each view and swaps them, while BillboardRender keeps one mesh and slides
 * its texture coordinates along an atlas. Both prepare their meshes when switched on, and from
 * then on a callback before a camera draws turns the object about an up axis and picks the frame
 * from the camera's direction. FaceAlong and MeshOf serve both.
 */
#include "game/effects/render/billboards.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/frame_atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Orv {

/// Turns an object about `up` so that it faces the camera moved along `up` into its own level.
static void FaceAlong(SceneObject& object, Vec3 camera, Vec3 up) {
    const Vec3 position = object.Position();
    // Takes away the camera's offset along the up axis, so the object turns without tilting. With
    // the object at the origin and up as y, a camera at (3, 5, 4) becomes the target (3, 0, 4).
    const Vec3 target = camera - Dot(camera - position, up) * up;
    // A camera straight above or below leaves no direction to face, so the object keeps its last
    // turn.
    if (Length(target - position) > 1e-5f) object.LookAt(target, up);
}

static MeshData MeshOf(const std::vector<Vec3>& vertices, const std::vector<Vec2>& uv, const std::vector<int>& indices) {
    MeshData data;
    data.positions = vertices;
    // The two spare components start at 0; BillboardRender later uses them for the frame shift and
    // the blend.
    for (const Vec2& coordinate : uv) data.uvs[0].emplace_back(coordinate, 0, 0);
    for (const int index : indices) data.indices.push_back(static_cast<std::uint32_t>(index));
    data.RecalculateNormals();
    data.RecalculateTangents();
    return data;
}

void ImpostorMesh::Describe(Fields& fields) {
    fields.Optional("vertices", vertices);
    fields.Optional("uv", uv);
    fields.Optional("indices", indices);
}

void ImpostorAsset::Describe(Fields& fields) {
    fields.Optional("material", material);
    fields.Optional("axis", axis);
    fields.Optional("meshes", meshes);
    fields.Optional("frameSkip", frameSkip);
}

void SpeedTreeBillboardConverter::ConvertData::Describe(Fields& fields) {
    fields.Optional("rotated", rotated);
    fields.Optional("sourceBillboard", sourceBillboard);
    fields.Optional("impostor", impostor);
}

void SpeedTreeBillboardConverter::Describe(Fields& fields) {
    fields.Optional("atlasName", atlasName);
    fields.Optional("maxSize", maxSize);
    fields.Optional("fixDensityAlpha", fixDensityAlpha);
    fields.Optional("extractAlpha", extractAlpha);
    fields.Optional("extractNormalmap", extractNormalmap);
    fields.Optional("data", data);
}

int ImpostorRenderer::GetFrame(Vec3 target, const SceneObject& transform, int count) {
    Vec3 direction = target - transform.Position();
    // A camera at the object's own position gives a zero direction, whose angle is 0, the same as
    // straight ahead.
    direction = Length(direction) > 0.00001f ? Normalized(direction) : Vec3(0);
    // The angle is measured in the parent's space because the object itself keeps turning to the
    // camera, so its own space would not tell the views apart.
    if (const SceneObject* parent = transform.Parent()) direction = parent->InverseTransformDirection(direction);
    const float angle = std::atan2(direction.x, direction.z);
    // The constants are 112.5 and 360 degrees in radians, the layout that
    // BillboardCreator::ImpostorOf writes for. With 12 views, a camera at 0 degrees gives 0.3125 *
    // 12 = 3.75, so view 3. At 180 degrees the share is -0.1875, which wraps to 0.8125 and gives
    // view 9.
    float share = (angle - 1.9634954f) / -6.2831855f;
    // The cap matters when a tiny negative share rounds up to 1 after wrapping, which would give
    // an index equal to the count.
    share = std::min(share - std::floor(share), 0.99999f) * static_cast<float>(count);
    return static_cast<int>(std::floor(share));
}

void ImpostorRenderer::Describe(Fields& fields) {
    fields.Optional("impostor", m_impostor);
}

void ImpostorRenderer::Inject(Container& services) {
    m_renderer = &services.Get<World>().Get<RenderSystem>();
}

void ImpostorRenderer::OnSwitchedOn() {
    // The views are built before subscribing, so the callback finds them ready.
    InitImposter();
    m_drawing = m_renderer->beforeCamera.Subscribe([this](Camera& camera) { UpdateImposter(camera); });
}

void ImpostorRenderer::InitImposter() {
    if (!m_impostor) return;
    // Switching on again rebuilds the views, so the old ones must go first or the count would
    // grow.
    m_meshes.clear();
    for (const ImpostorMesh& view : m_impostor->meshes) {
        auto mesh = std::make_shared<Mesh>(MeshOf(view.vertices, view.uv, view.indices));
        mesh->SetAssetName(fmt::format("frame_{}", m_meshes.size()));
        m_meshes.push_back(std::move(mesh));
    }
    m_imagesCount = static_cast<int>(m_meshes.size());
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || m_meshes.empty()) return;
    if (m_impostor->material) renderer->SetMaterial(m_impostor->material);
    renderer->mesh = m_meshes[0];
}

void ImpostorRenderer::UpdateImposter(Camera& camera) {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || m_meshes.empty()) return;
    const Vec3 camPos = camera.Owner().Position();
    const Vec3 upAxis = Owner().Parent() ? Owner().Parent()->Up() : kUp;
    FaceAlong(Owner(), camPos, upAxis);
    // LookAt points the forward axis at the camera, and the half turn shows it the opposite side.
    // Pitch and roll are dropped, leaving the parent's tilt. GetFrame reads just the position and
    // the parent, so this turn does not affect the chosen view.
    Owner().SetLocalEulerAngles({0, Owner().LocalEulerAngles().y + 180, 0});
    m_frame = GetFrame(camPos, Owner(), m_imagesCount);
    renderer->mesh = m_meshes[std::clamp(m_frame, 0, m_imagesCount - 1)];
}

}  // namespace Orv

namespace Tamric::BillboardSystem {

using Orv::FaceAlong;
using Orv::MeshOf;

void BillboardsSO::BillboardMesh::Describe(Fields& fields) {
    fields.Optional("frameShift", frameShift);
    fields.Optional("pivot", pivot);
    fields.Optional("vertices", vertices);
    fields.Optional("uv", uv);
    fields.Optional("indices", indices);
}

void BillboardsSO::Describe(Fields& fields) {
    fields.Optional("sources", sources);
    fields.Optional("atlasWidth", atlasWidth);
    fields.Optional("atlasHeight", atlasHeight);
    fields.Optional("frameWidth", frameWidth);
    fields.Optional("frameCount", frameCount);
    fields.Optional("diffuseAtlas", diffuseAtlas);
    fields.Optional("normalAtlas", normalAtlas);
    fields.Optional("extractOpacity", extractOpacity);
    fields.Optional("mesh", mesh);
    fields.Optional("material", material);
    fields.Optional("skipFrames", skipFrames);
    // An atlas must hold more than one frame: a frame 512 wide in an atlas 512 wide widens the
    // atlas to 1024.
    if (frameWidth >= atlasWidth) atlasWidth = static_cast<TextureSize>(static_cast<int>(frameWidth) * 2);
    // Replaces whatever count the data gave, so it agrees with the widths after the correction
    // above.
    frameCount = static_cast<int>(atlasWidth) / static_cast<int>(frameWidth);
    // BillboardUpdate takes a remainder by this number, so it must not be 0.
    skipFrames = std::max(skipFrames, 1);
}

void BillboardsSO::OnLoaded() {
    if (!diffuseAtlas) return;
    if (const auto* baked = dynamic_cast<const FrameAtlas*>(diffuseAtlas.get())) {
        const int width = static_cast<int>(atlasWidth);
        const int height = static_cast<int>(atlasHeight);
        // Frames are found by count and width, so a baked atlas with another layout would show the
        // wrong slices. Textures of other types are not checked.
        if (baked->FrameCount() != frameCount || baked->Width() != width || baked->Height() != height)
            throw DataError(fmt::format("{}: its atlas holds {} frames in {}x{} pixels, not {} in {}x{}; build the game again",
                                        AssetName(), baked->FrameCount(), baked->Width(), baked->Height(), frameCount, width,
                                        height));
    }
    if (material) material->SetTexture("_MainTex", diffuseAtlas);
}

void BillboardRender::Describe(Fields& fields) {
    fields.Optional("billboardsContainer", m_billboardsContainer);
    fields.Optional("billboardNumber", m_billboardNumber);
}

void BillboardRender::Inject(Container& services) {
    m_renderer = &services.Get<World>().Get<RenderSystem>();
}

void BillboardRender::OnSwitchedOn() {
    m_drawing = m_renderer->beforeCamera.Subscribe([this](Camera& camera) { BillboardUpdate(camera); });
    m_meshFilter = GetComponent<MeshRenderer>();
    if (!m_billboardsContainer) return;
    GenMesh();
    // A random phase spreads the updates of billboards that share a container over different
    // frames. With skipFrames 4 and phase 1, this one updates on frames 1, 5 and 9.
    m_randomRenderFrame = Random::Presentation().Range(0, m_billboardsContainer->skipFrames);
    m_blendFrames = m_billboardsContainer->material && m_billboardsContainer->material->GetFloat("_FrameBlend") > 0.5f;
}

void BillboardRender::GenMesh() {
    BillboardsSO& container = *m_billboardsContainer;
    // A number out of range leaves the mesh unset on a first call, and BillboardUpdate then does
    // nothing.
    if (m_billboardNumber < 0 || m_billboardNumber >= container.Count()) {
        Log::Warning("Can't load billboard");
        return;
    }
    const BillboardsSO::BillboardMesh& source = container.mesh[m_billboardNumber];
    m_dynamicMesh = std::make_shared<Mesh>(MeshOf(source.vertices, source.uv, source.indices));
    m_dynamicMesh->SetAssetName(container.AssetName() + "_mesh");
    // The unshifted coordinates are kept because FrameChanger starts from them each time;
    // otherwise the shifts would add up.
    m_originalUV = source.uv;
    m_uvShift.assign(m_originalUV.size(), Vec4(0));
    // Makes frame 0 count as a change, so the new mesh gets its coordinates.
    m_oldFrame = -1;
    container.needMeshUpdate = false;
    if (m_meshFilter) {
        m_meshFilter->mesh = m_dynamicMesh;
        if (container.material) m_meshFilter->SetMaterial(container.material);
    }
}

void BillboardRender::BillboardUpdate(Camera& camera) {
    if (!m_billboardsContainer || !m_dynamicMesh) return;
    const BillboardsSO& container = *m_billboardsContainer;
    if (Time::Frame() % container.skipFrames != m_randomRenderFrame) return;
    const Vec3 upAxis = Owner().Up();
    FaceAlong(Owner(), camera.Owner().Position(), upAxis);
    float yaw = Owner().LocalEulerAngles().y;
    Owner().SetLocalEulerAngles({0, yaw, 0});
    if (!m_blendFrames) yaw += container.Delta();
    // With 16 frames a frame covers 22.5 degrees. While blending, yaw 100 gives 4.44: frame 4 with
    // a blend of 0.44.
    float blend = yaw / 360.0f * static_cast<float>(container.frameCount);
    const int frame = static_cast<int>(blend);
    m_currentFrame = frame;
    // The blend changes even while the frame stays the same, so blending always rewrites the mesh.
    // Without it, an unchanged frame needs no edit.
    if (m_blendFrames) return FrameChanger(frame, blend - std::floor(blend));
    if (frame == m_oldFrame) return;
    m_oldFrame = frame;
    FrameChanger(frame, 0);
}

void BillboardRender::FrameChanger(int frame, float blend) {
    const float shift = m_billboardsContainer->mesh[m_billboardNumber].frameShift;
    for (size_t i = 0; i < m_originalUV.size(); ++i) {
        const Vec2 uv = m_originalUV[i];
        // A frameShift of 0.0625 moves frame 4 by 0.25 along the atlas. The shift and blend travel
        // with each vertex, which is enough to locate the next frame and weigh it.
        m_uvShift[i] = Vec4(uv.x + shift * static_cast<float>(frame), uv.y, shift, blend);
    }
    m_dynamicMesh->Edit().uvs[0] = m_uvShift;
    if (m_meshFilter) m_meshFilter->mesh = m_dynamicMesh;
}

}  // namespace Tamric::BillboardSystem
