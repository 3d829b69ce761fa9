/*
 * Sends draws to OpenGL as they are asked for. `SetTarget` comes first, since clip rectangles are
 * clamped to the target's size. `Draw` then stacks the property blocks, picks a shader variant
 * from them, sets the fixed state and the depth range, and issues the call. `Apply` and
 * `ApplyDepthRange` skip what is already set, so code that changes those settings around them
 * leaves their record out of step with the context.
 */
#include "engine/render/graphics.h"

#include <epoxy/gl.h>

namespace Engine {
namespace {

constexpr PropertyId kModel = "_Model";
constexpr PropertyId kViewProjection = "_ViewProjection";
constexpr PropertyId kSkinned = "SKINNED";
constexpr GLuint kColorLocation = 2;

void Enable(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

GLenum ToGl(Comparison comparison) {
    // Indexed by the enum's value, so the order must follow `Comparison`.
    constexpr GLenum kFunctions[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return kFunctions[static_cast<int>(comparison)];
}

void ApplyBlend(BlendMode blend) {
    // One pair for each `BlendMode`, in the order of that enum.
    constexpr std::pair<GLenum, GLenum> kFactors[] = {{GL_ONE, GL_ZERO},
                                                      {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
                                                      {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                                      {GL_SRC_ALPHA, GL_ONE},
                                                      {GL_DST_COLOR, GL_ZERO}};
    const auto [source, destination] = kFactors[static_cast<int>(blend)];
    Enable(GL_BLEND, blend != BlendMode::Opaque);
    // Alpha gathers coverage in the same way in every blended mode: 0.5 drawn over 0.5 leaves
    // 0.75.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

MeshData CoveringTriangle() {
    MeshData triangle;
    // The corners at 3 lie outside the clip square, so that one triangle holds all of it. The
    // coordinates run to 2 there and so reach 1 at the target's edge. The corners go clockwise,
    // which `Draw` takes as the front.
    triangle.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    triangle.uvs[0] = {{0, 0, 0, 0}, {0, 2, 0, 0}, {2, 0, 0, 0}};
    triangle.indices = {0, 1, 2};
    return triangle;
}

}  // namespace

Graphics::Graphics(const DataFolder& files, const PropertyBlock& globals)
    : m_files(files), m_globals(globals), m_white(Bitmap(1, 1, {1, 1, 1, 1})), m_cover(CoveringTriangle()) {
    glDisable(GL_DITHER);
}

Graphics::~Graphics() {
    // This runs before the members are destroyed, so any `GlName` they hold already reads as empty
    // by then.
    GlName::ForgetAll();
}

void Graphics::SetTarget(RenderTarget& target, bool isColorOnly) {
    isColorOnly ? target.BindColor() : target.Bind();
    m_targetSize = target.Size();
    // Another target hands over what was sent to the last.
    m_unflushedTriangles = 0;
    // Size, then its inverse: 800x600 gives (800, 600, 1/800, 1/600).
    m_pass.SetVector("_TargetSize", Vec4(m_targetSize, 1.f / m_targetSize));
    SetClip(std::nullopt);
}

void Graphics::Clear(std::optional<Color> color) {
    // A clear obeys the write masks, so the default state, which writes depth and colour, has to
    // be in force first. The clip rectangle limits a clear too.
    Apply({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Graphics::SetClip(const std::optional<Rect>& pixels) {
    Enable(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    // Edges are rounded rather than sizes, so rectangles that share an edge still meet. At a scale
    // of 2, an edge at 10.3 falls on 21. The high corner is held at or above the low one, so a
    // rectangle wholly outside the target becomes empty instead of negative in size.
    const glm::ivec2 low(glm::clamp(glm::round(pixels->Min() * m_clipScale), Vec2(0), m_targetSize));
    const glm::ivec2 high(glm::clamp(glm::round(pixels->Max() * m_clipScale), Vec2(low), m_targetSize));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Graphics::SetViewProjection(const Mat4& matrix) {
    m_pass.SetMatrix(kViewProjection, matrix);
}

void Graphics::SetDrawsInFront(bool isOn) {
    m_drawsInFront = isOn;
    m_isPinned = false;
    glDepthRangef(0, isOn ? kFrontDepth : 1);
}

void Graphics::ApplyDepthRange(bool isPinned) {
    if (std::exchange(m_isPinned, isPinned) == isPinned) return;
    // With both ends equal, every pixel of the draw gets the depth 0.05. Tested with `LessEqual`,
    // it fails over a front model stored at 0.03 and passes over a scene depth of 0.9.
    if (isPinned) return glDepthRangef(kFrontDepth, kFrontDepth);
    glDepthRangef(0, m_drawsInFront ? kFrontDepth : 1);
}

void Graphics::Draw(const Mesh& mesh, const Material& material, const DrawOptions& options) {
    const int available = mesh.IndexCount() - options.firstIndex;
    // A range that runs past the mesh is cut short: of 300 indices, 120 from index 240 on become
    // 60.
    const int count = options.indexCount < 0 ? available : std::min(options.indexCount, available);
    if (count <= 0) return;

    m_draw.SetMatrix(kModel, options.transform);
    m_draw.SetKeyword(kSkinned, !options.bones.empty());
    // Highest rank first. Without overrides, `m_draw` stands in a second time, so that no entry is
    // null.
    const PropertyBlock* sources[] = {&m_draw, options.overrides ? options.overrides : &m_draw, &material, &m_pass, &m_globals};
    Shader& shader = m_shaders.try_emplace(material.shader, m_files, material.shader).first->second;
    const size_t linked = shader.VariantCount();
    const bool isReady = shader.Use(sources, options.bones, m_white, m_textureReduction, m_shaderGeneration);
    m_stats.programsLinked += static_cast<int>(shader.VariantCount() - linked);
    // Noted before the early return, so a variant added by a draw that is then skipped still
    // counts.
    m_holdsCompiler |= shader.VariantCount() != linked;
    if (!isReady) return;

    RenderState state = material.state;
    const bool isPinned = m_sparesFront && state.depthTest == Comparison::Always && !state.depthWrite;
    // `Always` without depth writes would turn the depth test off in `Apply`, and the pinned depth
    // would have no effect.
    if (isPinned) state.depthTest = Comparison::LessEqual;
    Apply(state);
    ApplyDepthRange(isPinned);
    // A mirroring transform, such as a scale of (-1, 1, 1), reverses the winding; the front face
    // is swapped with it so that culling still removes the intended side.
    glFrontFace(glm::determinant(glm::mat3(options.transform)) < 0 ? GL_CCW : GL_CW);
    mesh.Bind();
    if (!mesh.HasColors()) glVertexAttrib4f(kColorLocation, 1, 1, 1, 1);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes an offset into the bound index buffer as a pointer.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(options.firstIndex * sizeof(GLuint)));
    ++m_stats.drawCalls;
    m_stats.triangles += count / 3;
    m_unflushedTriangles += count / 3;
    if (m_unflushedTriangles >= kTrianglesAFlush) Flush();
}

void Graphics::Cover(const Material& material, const PropertyBlock* overrides) {
    Draw(m_cover, material, {.overrides = overrides});
    // It shades every pixel of the target, as much as thousands of triangles: the threads start on it while the next draws are
    // sent.
    Flush();
}

void Graphics::Flush() {
    glFlush();
    m_unflushedTriangles = 0;
}

void Graphics::Finish() {
    glFinish();
}

void Graphics::Apply(const RenderState& state) {
    // `m_state` starts empty and equals no state, so the first call sets everything.
    if (std::exchange(m_state, state) == state) return;
    ApplyBlend(state.blend);
    // OpenGL writes no depth while the test is disabled, so a state that writes must keep it
    // enabled even with `Always`.
    Enable(GL_DEPTH_TEST, state.depthTest != Comparison::Always || state.depthWrite);
    glDepthFunc(ToGl(state.depthTest));
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    Enable(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Enable(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);
    // Stencil writes likewise need the test enabled. The value is replaced only where both the
    // stencil and the depth test pass.
    Enable(GL_STENCIL_TEST, state.stencilTest != Comparison::Always || state.stencilWrite);
    glStencilFunc(ToGl(state.stencilTest), state.stencilValue, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, state.stencilWrite ? GL_REPLACE : GL_KEEP);
}

void Graphics::ForgetShaderVariants() {
    for (auto& [name, shader] : m_shaders) shader.ForgetVariants();
}

void Graphics::ForgetShaderVariantsSince(int generation) {
    for (auto& [name, shader] : m_shaders) shader.ForgetVariantsSince(generation);
}

bool Graphics::ReleaseCompiler() {
    if (!std::exchange(m_holdsCompiler, false)) return false;
    glReleaseShaderCompiler();
    return true;
}

}  // namespace Engine
