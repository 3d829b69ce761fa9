#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/render/graphics.h"

namespace Engine {

class SceneObject;

/// How a model is photographed.
struct PreviewOptions {
    int width = 512;
    int height = 256;
    Vec3 angles{8, -100, 0};        ///< The camera's pitch, yaw and roll in the model's space. This shows +z pointing right.
    float margin = 0.04f;           ///< Of the picture, left free around the model.
    std::optional<Bounds> focus{};  ///< The box to frame, in the model's space, instead of the whole.
    /// Views side by side, left to right, each from `360 / frames` degrees further round the model's up axis: billboard frames.
    int frames = 1;
};

/// A model's meshes as they stood at one moment, waiting to be drawn into a texture with a clear background.
class Preview {
public:
    Preview(SceneObject& model, const PreviewOptions& options);

    const std::shared_ptr<Texture>& Picture() const { return m_target.ColorTexture(); }
    void Draw(Graphics& graphics);
    /// The picture's pixels, once it is drawn.
    Bitmap ReadPixels() { return m_target.ReadPixels(); }

private:
    /// What one renderer showed.
    struct Piece {
        Mesh mesh;
        Material material;
        PropertyBlock overrides;
    };

    std::list<Piece> m_pieces;
    Quat m_rotation;
    int m_frames;
    Bounds m_frame;  ///< What the picture shows, in the camera's axes.
    RenderTarget m_target;
};

}  // namespace Engine
