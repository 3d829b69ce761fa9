#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Orv {

/// Keeps an element, anchored at the canvas's lower left corner, over an object of the world.
class UIAimer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Handle<RectTransform> m_rectTransform;
    Handle<SceneObject> m_target;
    Handle<Camera> m_camera;
    Handle<Canvas> m_canvas;
};

}  // namespace Orv
