/*
 * Photographs a model in two stages. The constructor bakes each visible renderer's mesh, with its
 * material and overrides, into pieces of its own and fits a box round them in the camera's axes.
 * Draw then renders those pieces once per view, side by side, into a multisampled target and
 * copies that into the picture. The pixels are therefore worth reading only after Draw.
 */
#include "engine/render/preview.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/viewpoint.h"

namespace Engine {
namespace {

constexpr float kStandOff = 20;  ///< Metres in front of the model.

/// A key light from over the camera's left shoulder.
Lighting StudioLighting(float cameraYaw) {
    return {.sunHeading = cameraYaw + 220,
            .sunElevation = 40,
            .sunColor = Color::FromHex(0xFFF0DC),
            .sunIntensity = 2,
            .skyLight = Color::FromHex(0xC4D2EC),
            .fog = false,
            .contactShade = 0};
}

}  // namespace

Preview::Preview(SceneObject& model, const PreviewOptions& options)
    : m_rotation(model.Rotation() * Euler(options.angles)),
      m_frames(std::max(options.frames, 1)),
      m_target(options.width, options.height, RenderTarget::Kind::Picture) {
    // The fit is measured in the camera's axes. Baked positions go there directly, while a focus
    // box is in the model's space and passes through its LocalToWorld first.
    const Mat4 toCamera = glm::mat4_cast(Inverse(m_rotation));
    std::vector<Vec3> seen;
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || renderer->materials.empty() || renderer->shadows == ShadowCasting::ShadowsOnly) continue;
        const Piece& piece = m_pieces.emplace_back(Mesh(renderer->Bake()), *renderer->SharedMaterial(), renderer->overrides);
        for (Vec3 position : piece.mesh.Data().positions) seen.push_back(TransformPoint(toCamera, position));
        // The picture has its own copy: a model that is only pictured need not keep its mesh's.
        if (renderer->mesh && !renderer->mesh->HasBones()) renderer->mesh->LetGoOfCopy();
    }
    m_frame = options.focus ? options.focus->Transformed(toCamera * model.LocalToWorld()) : BoundsOf(seen);
    const Vec2 frameSize = m_target.Size() / Vec2(m_frames, 1);
    // Extents are half sizes, so the scale is too, and multiplying by the frame's pixels below
    // gives half sizes again. Extents of 1 by 1 in a 512 by 256 frame with margin 0.04 become
    // about 2.17 by 1.09: the tighter direction decides. The floor of 1e-6 keeps a box without
    // size from giving an empty projection.
    const Vec2 metresPerPixel = Vec2(m_frame.extents) / frameSize / (1 - 2 * options.margin);
    m_frame.extents = Vec3(frameSize * std::max({metresPerPixel.x, metresPerPixel.y, 1e-6f}), m_frame.extents.z + kStandOff);
}

void Preview::Draw(Graphics& graphics) {
    const Vec3 half = m_frame.extents;
    RenderTarget samples(m_target.Width(), m_target.Height(), RenderTarget::Kind::Multisampled);
    graphics.Pass().Clear();
    graphics.SetTarget(samples);
    graphics.Clear(Color::Clear());
    const float width = static_cast<float>(m_target.Width()) / static_cast<float>(m_frames);
    for (int frame = 0; frame < m_frames; ++frame) {
        // Each view turns the camera round the upright through the model's middle, into its own column of the picture.
        const Quat rotation = Euler(0, 360.0f * static_cast<float>(frame) / static_cast<float>(m_frames), 0) * m_rotation;
        Mat4 column(1);
        column[0][0] = 1.0f / static_cast<float>(m_frames);
        // With 4 frames, frame 0 is squeezed to a quarter and centred on -0.75, so it fills clip
        // space from -1 to -0.5.
        column[3][0] = -1 + (2.0f * static_cast<float>(frame) + 1) / static_cast<float>(m_frames);
        const Viewpoint view(m_rotation * m_frame.center - rotation * kForward * half.z, rotation,
                             column * glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.f, 2 * half.z));
        // The projection only places a view in its column; this clip stops parts outside a focus
        // box from spilling into the next one.
        graphics.SetClip(Rect{width * static_cast<float>(frame), 0, width, static_cast<float>(m_target.Height())});
        graphics.SetViewProjection(view.viewProjection);
        graphics.Pass().SetVector("_CameraPosition", view.position);
        graphics.Pass().SetKeyword("HIGHLIGHTS", true);
        // The light is set again for each view, as its heading follows the camera's yaw.
        StudioLighting(EulerAngles(rotation).y).Publish(graphics.Pass());
        for (const Piece& piece : m_pieces) graphics.Draw(piece.mesh, piece.material, {.overrides = &piece.overrides});
    }
    graphics.SetClip(std::nullopt);
    samples.CopyColorTo(m_target);
}

}  // namespace Engine
