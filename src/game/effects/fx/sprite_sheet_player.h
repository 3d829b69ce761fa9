#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Orv {

/// A flipbook: shows the tiles of its renderer's texture one after another, left to right, top row first, on the clock of its
/// scene since it was loaded.
class Spritesheetplayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    int LastIndex() const { return m_lastIndex; }

private:
    int m_uvTieX = 1;
    int m_uvTieY = 1;
    int m_fps = 10;
    bool m_loop = false;
    Vec2 m_size{1};  ///< In UV space: one tile's width and height.
    Handle<Renderer> m_myRenderer;
    int m_lastIndex = -1;
};

}  // namespace Orv
