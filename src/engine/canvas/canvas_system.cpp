/*
 * Keeps the canvases that are switched on and serves them from the world's phases: one for the
 * pointer, one for layout, while drawing hangs on the render system's overlays. Hit tests, visible
 * texts and drawing each gather a new graphic list from the root canvases, so nothing has to be
 * kept up to date between calls.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/events/canvas_input.h"
#include "engine/canvas/paint/graphic_list.h"
#include "engine/canvas/paint/painter.h"
#include "engine/canvas/text.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Engine {
namespace {

// Compared with the text's alpha times that of its place: 0.2 * 0.2 = 0.04 is too faint.
constexpr float kFaintestReadable = 0.05f;
constexpr int kMostPaintAttempts = 3;

}  // namespace

CanvasSystem::CanvasSystem(World& world) : m_world(world), m_input(std::make_unique<CanvasInput>(world, *this)) {
    world.On(Phase::Pointer).Subscribe(*this, [this] { m_input->Update(); });
    world.On(Phase::Layout).Subscribe(*this, [this] { Layout(); });
    // Looked up once, so a render system must already be in the world for canvases to be drawn.
    if (auto* render = world.Find<RenderSystem>())
        render->drawOverlays.Subscribe(*this, [this](Graphics& graphics) { Draw(graphics); });
}

// Defined here because deleting CanvasInput and Painter needs their full types, which the header
// merely declares.
CanvasSystem::~CanvasSystem() = default;

Vec2 CanvasSystem::ScreenSize() const {
    const Window* window = m_world.Find<Window>();
    // At least one pixel each way: a window of size 0 would make the canvas scale 0, and the
    // canvas area is divided by that scale.
    return window ? glm::max(window->Size(), 1.0f) : Vec2(1920, 1080);
}

bool CanvasSystem::IsTyping() const {
    return dynamic_cast<InputField*>(m_focus.Current()) != nullptr;
}

bool CanvasSystem::IsPointerOverUI(int pointer) const {
    return m_input->Pointers().IsEngaged(pointer);
}

void CanvasSystem::Register(Canvas& canvas) {
    m_canvases.emplace_back(canvas);
}

void CanvasSystem::Unregister(const Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

std::vector<Canvas*> CanvasSystem::Roots() const {
    std::vector<Canvas*> roots;
    for (const auto& canvas : m_canvases) {
        // A handle may have lost its canvas. Nested canvases are skipped, as their trees lie
        // within that of a root.
        if (canvas && canvas->IsRoot()) roots.push_back(canvas.Get());
    }
    return roots;
}

GraphicList CanvasSystem::Gather() const {
    return {Roots(), ScreenSize()};
}

void CanvasSystem::Layout() {
    for (Canvas* root : Roots()) root->Layout();
}

SceneObject* CanvasSystem::HitAt(Vec2 pixels) const {
    return Gather().HitAt(pixels);
}

std::vector<VisibleText> CanvasSystem::VisibleTexts() const {
    std::vector<VisibleText> texts;
    const GraphicList list = Gather();
    for (const auto& [graphic, place, order] : list.Items()) {
        auto* text = dynamic_cast<Text*>(graphic);
        if (!text || text->Alpha() * place.alpha < kFaintestReadable) continue;
        // Text that lies wholly outside its clip leaves an empty intersection and is not reported.
        const Rect pixels = Intersection(place.toScreen.Enclose(text->Extent(place.rect)), place.clip);
        if (pixels.width > 0 && pixels.height > 0) texts.push_back({text->PlainContent(), pixels, text});
    }
    return texts;
}

void CanvasSystem::Draw(Graphics& graphics) {
    const GraphicList list = Gather();
    if (list.Items().empty()) return;
    if (!m_painter) m_painter = std::make_unique<Painter>();
    int attempts = 0;
    do {
        m_painter->Begin();
        for (const auto& [graphic, place, order] : list.Items()) m_painter->Add(*graphic, place);
    } while (++attempts < kMostPaintAttempts && m_painter->RenewAtlasIfFull());
    m_painter->Draw(graphics);
}

}  // namespace Engine
