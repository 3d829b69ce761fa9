#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace Engine {

class Graphics;
class World;

/// Immediate-mode windows for developers, drawn over everything else. Rectangles are pixels from the top left corner of the
/// screen or, for a control, of its panel. It costs nothing while nobody listens to `pass`.
class DebugGui final : public Object {
public:
    static constexpr int kLineHeight = 14;

    explicit DebugGui(World& world);
    ~DebugGui() override;

    /// An empty title leaves the title bar out. `contents` places the controls.
    void Panel(const std::string& title, const Rect& area, const std::function<void()>& contents);
    /// Sits on the bottom of its area. It shows `<color>` tags, and hides the other rich-text tags.
    void Label(const Rect& area, std::string_view richText);
    bool Button(const Rect& area, const std::string& caption);
    /// Holds the keyboard focus. A change of `text` from outside puts the cursor at its end.
    void TextField(const Rect& area, const std::string& name, std::string& text);

    /// Once a frame, also when nothing is drawn. The calls above belong inside it.
    Signal<DebugGui&> pass;

private:
    struct State;

    void RunPass();
    void Draw(Graphics& graphics);

    World& m_world;
    std::unique_ptr<State> m_state;
    Subscription m_drawing;
};

}  // namespace Engine
