#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "engine/render/graphics.h"
#include "engine/render/preview.h"
#include "engine/render/quality.h"
#include "engine/render/stage.h"

namespace Engine {

class ScenePainter;
class Window;
class World;

/// Draws the world once a frame. It asks for a graphics context only when it first draws.
class RenderSystem final : public Object {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// Starts on, except with a headless window. While off, only `Draw` and `Screenshot` draw.
    void SetDrawing(bool isOn) { m_isDrawing = isOn; }
    bool IsDrawing() const { return m_isDrawing; }
    /// Draws the world as it stands, and shows it in the window.
    void Draw();
    /// The world as it stands, drawn at the window's size times `supersize` (1 or more), the overlays scaled with it.
    Bitmap Screenshot(int supersize = 1);
    /// Of the last picture.
    const FrameStats& Stats() const { return m_stats; }

    Stage& Contents() { return m_stage; }
    Lighting& CurrentLighting() { return m_stage.CurrentLighting(); }
    /// Draws a mesh in this frame only; from inside `beforeCamera`, for that camera only. It casts no shadow.
    void DrawOnce(LooseMesh mesh) { m_stage.looseMeshes.push_back(std::move(mesh)); }
    /// A picture of a model as it stands now, filled in before the next frame is drawn. The model may go at once.
    std::shared_ptr<Texture> MakePreview(SceneObject& model, const PreviewOptions& options = {});
    /// A picture of a model as it stands now, drawn at once and read back.
    Bitmap Photograph(SceneObject& model, const PreviewOptions& options = {});

    Quality quality;
    PropertyBlock globals;  ///< Properties and keywords for every shader.
    Signal<Camera&> beforeCamera;
    /// After the cameras, at the window's size. The projection maps pixels, y up, and depth and stencil hold nothing of use.
    Signal<Graphics&> drawOverlays;

private:
    void StartGraphics();
    /// Draws everything into a target; overlays laid out for the window are scaled by `scale` to fill it.
    void Paint(RenderTarget& target, float scale);
    void DrawOverlays(RenderTarget& target, float scale);

    World& m_world;
    Window& m_window;
    bool m_isDrawing;
    Stage m_stage;
    std::list<Preview> m_previews;
    FrameStats m_stats;
    std::optional<Graphics> m_graphics;
    std::unique_ptr<ScenePainter> m_painter;
    std::optional<RenderTarget> m_screen;
};

}  // namespace Engine
