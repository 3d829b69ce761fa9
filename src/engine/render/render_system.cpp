#include "engine/render/render_system.h"

#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/recipes/texture_recipe.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Engine {
namespace {

constexpr int kSurfaceSize = 256;

void TrimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::vector<Bitmap> PaintLayers(const std::vector<Recipe>& recipes) {
    // Painting the layers is most of what starting to draw costs, and each is painted apart from the others, on a thread.
    std::vector<std::future<Bitmap>> painting;
    painting.reserve(recipes.size());
    for (const Recipe& recipe : recipes)
        painting.push_back(std::async(std::launch::async, [recipe] { return PaintTexture(recipe, kSurfaceSize); }));
    std::vector<Bitmap> layers;
    layers.reserve(painting.size());
    for (auto& layer : painting) layers.push_back(layer.get());
    // The threads' scratch memory would otherwise stay with the process.
    TrimHeap();
    return layers;
}

std::shared_ptr<Texture> PaintSurfaces(Resources& resources) {
    std::vector<Recipe> recipes;
    for (auto& [name, recipe] : RecipeLibrary(resources).Find(kSurfacesPath).Members()) recipes.push_back(std::move(recipe));
    auto surfaces = std::make_shared<Texture>(PaintLayers(recipes), Sampling{.repeats = true, .mipmaps = true});
    surfaces->ForgetPixelsOnUpload([recipes] { return PaintLayers(recipes); });
    return surfaces;
}

}  // namespace

RenderSystem::RenderSystem(World& world) : m_world(world), m_window(world.Get<Window>()), m_isDrawing(!m_window.IsHeadless()) {
    globals.SetColor("_TintColor", Color::White());
    globals.SetFloat("_MainTexScale", 1);
    world.On(Phase::Input).Subscribe(*this, [this] {
        m_stage.looseMeshes.clear();
        m_previews.remove_if([](const Preview& preview) { return preview.Picture().use_count() == 1; });
    });
    world.On(Phase::Draw).Subscribe(*this, [this] {
        if (m_isDrawing) Draw();
    });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::StartGraphics() {
    m_window.RequireContext();
    Resources& resources = m_world.GetResources();
    globals.SetTexture("_Surfaces", PaintSurfaces(resources));
    globals.SetTexture("_Clouds", resources.Load<Texture>("Render/Clouds"));
    m_graphics.emplace(resources.Files(), globals);
    m_painter = std::make_unique<ScenePainter>(*m_graphics, m_stage, quality, beforeCamera);
}

void RenderSystem::Draw() {
    if (!m_graphics) StartGraphics();
    Paint(Fit(m_screen, m_window.Size(), m_painter->ScreenKind(m_window.Size())), 1);
    if (m_window.IsHeadless()) return m_graphics->Finish();
    m_screen->CopyToWindow(m_window.Width(), m_window.Height());
    m_window.Present();
}

void RenderSystem::Paint(RenderTarget& target, float scale) {
    if (!m_graphics) StartGraphics();
    globals.SetFloat("_Time", Time::Now());
    m_graphics->SetTextureReduction(quality.textureReduction);
    // Another quality draws with other programs: the kept ones would only hold memory, and the new ones are compiled as drawn.
    if (m_compiledFor && !m_compiledFor->DrawsLike(quality)) {
        m_graphics->ForgetShaderVariants();
        TrimHeap();
    }
    m_compiledFor = quality;
    if (!m_previews.empty()) {
        // The pictures are drawn with programs of their own, studio-lit and unshaded, that a battle would only keep in memory.
        const int previews = m_graphics->StartShaderGeneration();
        for (Preview& preview : std::exchange(m_previews, {})) preview.Draw(*m_graphics);
        m_graphics->ForgetShaderVariantsSince(previews);
        m_graphics->StartShaderGeneration();
    }

    m_graphics->Stats() = {};
    m_painter->Paint(target);
    DrawOverlays(target, scale);
    m_stats = m_graphics->Stats();
    // A frame links all the programs that a new scene or quality draws with; the compiler would then sit idle for the rest of it.
    if (m_graphics->ReleaseCompiler()) TrimHeap();
}

void RenderSystem::DrawOverlays(RenderTarget& target, float scale) {
    m_graphics->SetClipScale(scale);
    drawOverlays.EmitEach([&](const auto& draw) {
        m_graphics->SetTarget(target);
        const Vec2 laidOut = target.Size() / scale;
        m_graphics->SetViewProjection(glm::orthoLH_NO(0.f, laidOut.x, 0.f, laidOut.y, -1.f, 1.f));
        draw(*m_graphics);
    });
    m_graphics->SetClipScale(1);
}

Bitmap RenderSystem::Screenshot(int supersize) {
    Bitmap picture;
    if (supersize <= 1) {
        Draw();
        picture = m_screen->ReadPixels();
    } else {
        if (!m_graphics) StartGraphics();
        // A picture larger than the window is drawn apart from it, into a target that is let go of at once.
        const Vec2 size = m_window.Size() * static_cast<float>(supersize);
        std::optional<RenderTarget> capture;
        Paint(Fit(capture, size, m_painter->ScreenKind(size)), static_cast<float>(supersize));
        picture = capture->ReadPixels();
    }
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

std::shared_ptr<Texture> RenderSystem::MakePreview(SceneObject& model, const PreviewOptions& options) {
    return m_previews.emplace_back(model, options).Picture();
}

Bitmap RenderSystem::Photograph(SceneObject& model, const PreviewOptions& options) {
    if (!m_graphics) StartGraphics();
    Preview preview(model, options);
    preview.Draw(*m_graphics);
    return preview.ReadPixels();
}

}  // namespace Engine
