#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/events/focus.h"
#include "engine/canvas/events/handlers.h"

namespace Engine {

class Canvas;
class CanvasInput;
class GraphicList;
class Graphics;
class Painter;
class SceneObject;
class Text;
class World;

/// Words that a player can see.
struct VisibleText {
    std::string content;  ///< Without tags.
    Rect pixels;          ///< Around the words, as far as they are not clipped.
    Handle<Text> text;
};

/// Lays out, draws and hands input to all canvases. Layout and input also work with drawing switched off.
class CanvasSystem final : public virtual Object {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;

    /// Pixels; the reference size when there is no window.
    Vec2 ScreenSize() const;
    Engine::Focus& Focus() { return m_focus; }
    /// Whether an input field has the keyboard.
    bool IsTyping() const;
    /// Whether a pointer is over a hit target or holds one.
    bool IsPointerOverUI(int pointer = PointerState::kMouse) const;

    /// Settles all sizes now instead of at the end of the frame.
    void Layout();
    SceneObject* HitAt(Vec2 pixels) const;
    /// From back to front.
    std::vector<VisibleText> VisibleTexts() const;

    void Register(Canvas& canvas);
    void Unregister(const Canvas& canvas);

private:
    std::vector<Canvas*> Roots() const;
    GraphicList Gather() const;
    void Draw(Graphics& graphics);

    World& m_world;
    std::vector<Handle<Canvas>> m_canvases;
    Engine::Focus m_focus;
    std::unique_ptr<CanvasInput> m_input;
    std::unique_ptr<Painter> m_painter;  ///< Made when something is first drawn.
};

}  // namespace Engine
