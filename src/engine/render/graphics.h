#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"

namespace Engine {

/// What a frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;        ///< Seen by cameras and overlays.
    int shadowTriangles = 0;  ///< Drawn into the shadow map.
    int programsLinked = 0;   ///< Variants of shaders that were drawn for the first time since they were last forgotten.
};

/// What one draw adds to its mesh and material.
struct DrawOptions {
    Mat4 transform{1};                         ///< `_Model`
    const PropertyBlock* overrides = nullptr;  ///< Win over the material's properties.
    std::span<const Mat4> bones{};             ///< From each bone's space to the world, in place of `transform`.
    int firstIndex = 0;
    int indexCount = -1;  ///< Negative for all.
};

/// Draws at once, with the graphics context, which must exist for as long as this does.
class Graphics {
public:
    static constexpr float kFrontDepth = 0.05f;  ///< 0 to 1 of the depth range: the share that first-person models draw in.
    /// How many triangles are sent before they are handed to the driver to be drawn. The software rasteriser begins on what it
    /// was sent only when it is flushed, and a flush returns at once: its threads then draw the first part of a target while
    /// this one sends the rest, where they would otherwise wait for all of it.
    static constexpr int kTrianglesAFlush = 2000;
    /// How many flushes may wait to be drawn before a flush waits for the oldest. The rasteriser sets a batch's memory aside for
    /// each flush that finds the batches before it still queued, and keeps it until that batch is used again: a few queued keep
    /// its threads busy, where dozens held megabytes that were never needed at once.
    static constexpr int kFlushesInFlight = 4;

    Graphics(const DataFolder& files, const PropertyBlock& globals);
    ~Graphics();

    /// Also lifts the clip rectangle. With `isColorOnly`, draws into the colour alone, with no depth or stencil test, so that
    /// shaders can read the target's depth texture.
    void SetTarget(RenderTarget& target, bool isColorOnly = false);
    Vec2 TargetSize() const { return m_targetSize; }
    /// Clears depth and stencil, and colour if one is given.
    void Clear(std::optional<Color> color);
    /// Limits drawing to a rectangle of pixels, y up.
    void SetClip(const std::optional<Rect>& pixels);
    /// Target pixels to one pixel of a clip rectangle: above 1 while what was laid out for the window fills a larger target.
    void SetClipScale(float scale) { m_clipScale = scale; }
    void SetViewProjection(const Mat4& matrix);
    /// Squeezes what is drawn into the nearest sliver of depth, so that it covers the scene and still hides itself.
    void SetDrawsInFront(bool isOn);
    /// Keeps what would pass any depth test, and writes no depth, off what was drawn in front: such draws are then tested at the
    /// near end of the rest of the depth range.
    void SetSparesFront(bool isOn) { m_sparesFront = isOn; }
    void SetTextureReduction(int steps) { m_textureReduction = steps; }
    /// Properties of the pass being drawn. They rank below materials and above the globals.
    PropertyBlock& Pass() { return m_pass; }

    void Draw(const Mesh& mesh, const Material& material, const DrawOptions& options = {});
    /// Draws a triangle that covers the target, with clip-space positions and `aUv0` from 0 to 1 across it.
    void Cover(const Material& material, const PropertyBlock* overrides = nullptr);

    FrameStats& Stats() { return m_stats; }
    /// Programs are compiled again as they are next drawn.
    void ForgetShaderVariants();
    /// Starts a generation of programs: those linked from now on can be forgotten together, while the older ones stay.
    int StartShaderGeneration() { return ++m_shaderGeneration; }
    void ForgetShaderVariantsSince(int generation);
    /// Lets the driver drop what its compiler keeps between programs, about 7 MB, if a program was linked since it last did:
    /// the next link builds that again, in a few milliseconds. Says whether there was anything to drop.
    bool ReleaseCompiler();
    /// Hands what was sent over to be drawn, and returns at once.
    void Flush();
    /// Waits until everything asked for has been drawn.
    void Finish();

private:
    struct Fences;

    void Apply(const RenderState& state);
    void ApplyDepthRange(bool isPinned);

    const DataFolder& m_files;
    std::map<std::string, Shader, std::less<>> m_shaders;
    const PropertyBlock& m_globals;
    PropertyBlock m_pass;
    PropertyBlock m_draw;
    std::optional<RenderState> m_state;
    Texture m_white;
    Mesh m_cover;
    Vec2 m_targetSize{0};   ///< Pixels.
    float m_clipScale = 1;  ///< Target pixels to a clip rectangle's pixel.
    int m_textureReduction = 0;
    int m_shaderGeneration = 0;
    int m_unflushedTriangles = 0;  ///< Sent to the current target since it was last flushed.
    bool m_holdsCompiler = false;  ///< A program was linked since the compiler was last released.
    bool m_drawsInFront = false;
    bool m_sparesFront = false;
    bool m_isPinned = false;  ///< Whether the depth range is held at the front's far end for the draw being made.
    FrameStats m_stats;
    std::unique_ptr<Fences> m_inFlight;  ///< One for each flush that may not have been drawn yet, oldest first.
};

}  // namespace Engine
