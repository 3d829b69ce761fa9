/*
 * Builds a sky mesh with flow directions and a material when switched on, then draws them around
 * each camera whose backdrop is the sky. The drawing hangs on a subscription to the renderer's
 * beforeCamera signal, which lives as long as the component is switched on. Mesh and material are
 * built only at switch-on, so changed settings need another one to show.
 */
#include "game/effects/environment/sky_dome.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace Orv {

std::shared_ptr<Mesh> GenerateMeshWithFlowMap(const Mesh& source, SkyDomeType type, float flowRotate) {
    MeshData data = source.Data();
    // A hemisphere's tangents are recomputed even if it has some; a cylinder keeps its own unless
    // there are none.
    if (type == SkyDomeType::Hemisphere || data.tangents.empty()) data.RecalculateTangents();
    const Vec3 flow = Euler(0, flowRotate, 0) * kForward;
    const float across = type == SkyDomeType::Cylindrical ? -0.2f : 0.05f;
    // The source's own second coordinates must go first, or the new ones would be appended behind
    // them and no longer match the vertices by index.
    data.uvs[1].clear();
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 tangent(data.tangents[i]);
        // The flow is projected onto the tangent and onto the direction across it. With no yaw, a
        // vertex whose unit tangent points forward gets (0.05, 0); one whose tangent is at right
        // angles to the flow gets 0 in the first part.
        data.uvs[1].emplace_back(Dot(flow, tangent) * 0.05f, Dot(flow, Cross(data.normals[i], tangent)) * across, 0, 0);
    }
    return std::make_shared<Mesh>(std::move(data));
}

void SkyDome::Describe(Fields& fields) {
    fields.Optional("shader", m_shader);
    fields.Optional("hemisphereMesh", m_hemisphereMesh);
    fields.Optional("cylindricalMesh", m_cylindricalMesh);
    fields.Optional("shape", m_type);
    fields.Optional("skyTexture", m_skyTexture);
    fields.Optional("exposure", m_exposure);
    fields.Optional("heightOffset", m_heightOffset);
    fields.Optional("imitateFog", m_imitateFog);
    fields.Optional("fogBottomLine", m_fogBottomLine);
    fields.Optional("fogSpread", m_fogSpread);
    fields.Optional("fogPower", m_fogPower);
    fields.Optional("flow", m_flow);
    fields.Optional("flowRotate", m_flowRotate);
    fields.Optional("flowSpeed", m_flowSpeed);
}

void SkyDome::Inject(Container& services) {
    m_renderer = &services.Get<RenderSystem>();
}

void SkyDome::OnSwitchedOn() {
    const auto& source = m_type == SkyDomeType::Hemisphere ? m_hemisphereMesh : m_cylindricalMesh;
    // Without a mesh or a shader nothing is subscribed, so the dome is simply not drawn.
    if (!source || m_shader.empty()) return;
    m_meshGenerated = GenerateMeshWithFlowMap(*source, m_type, m_flowRotate);
    SetupMaterial();
    m_drawing = m_renderer->beforeCamera.Subscribe([this](Camera& camera) { DrawSkyDome(camera); });
}

void SkyDome::OnSwitchedOff() {
    // The subscription ends before the mesh and material are dropped, so no draw can run with null
    // ones.
    m_drawing = {};
    m_meshGenerated = nullptr;
    m_material = nullptr;
}

void SkyDome::SetupMaterial() {
    // The camera sits inside the dome, so front faces are culled and the back faces are drawn.
    m_material = std::make_shared<Material>(m_shader, RenderState{.cull = CullMode::Front});
    // After all that hides it and before the plain sky, which it hides. It reads no depth, so it comes before what does, which
    // a copy of the depth is taken for.
    m_material->queue = Material::kScreenDecalQueue - 1;
    // A hemisphere covers all above its rim, which lies on the horizon.
    m_material->hidesUpperSky = m_type == SkyDomeType::Hemisphere;
    m_material->SetTexture("_MainTex", m_skyTexture);
    m_material->SetVector("_SkyDomeParams", Vec4(m_heightOffset * 0.01f, m_fogBottomLine, m_fogSpread, m_fogPower));
    m_material->SetFloat("_FlowSpeed", m_flowSpeed);
    // The setting is an offset from the neutral factor: 0 leaves the factor at 1, and 0.5 makes it
    // 1.5.
    m_material->SetFloat("_Exposure", m_exposure + 1);
    m_material->SetKeyword("_FLOWSKY_ON", m_flow);
    m_material->SetKeyword("_FAKEFOG_ON", m_imitateFog);
}

void SkyDome::DrawSkyDome(const Camera& camera) {
    if (camera.backdrop != Backdrop::Sky) return;
    // Following the camera's position keeps the sky from ever coming nearer, while the rotation
    // stays the dome's own. The owner's position and scale have no effect.
    const Mat4 pose = Compose(camera.Owner().Position(), Owner().Rotation(), Vec3(1));
    m_renderer->DrawOnce({m_meshGenerated, m_material, pose, Owner().Layer()});
}

}  // namespace Orv
