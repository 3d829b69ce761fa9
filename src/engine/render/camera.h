#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;
class RenderTarget;

/// What is behind a camera's picture. An overlay is drawn over the earlier cameras and never sinks into their walls.
ENUM(Backdrop, Sky, Color, Overlay);

/// Draws the scene from its object, along that object's z axis.
class Camera final : public Component {
public:
    /// Of the cameras that fill the screen, the one drawn last; null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Viewpoint View() const;
    /// The size of its target, or else of the window.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    /// x and y from 0 to 1 across the picture, y up; z is the distance ahead in metres, negative behind.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const { return ViewportPointToRay(pixel / PixelSize()); }

    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 0;  ///< Half the picture's height in metres; 0 for perspective.
    float nearClip = 0.1f;       ///< Metres.
    float farClip = 600;         ///< Metres.
    LayerMask layers = LayerMask::All();
    int order = 0;  ///< Higher is drawn later; equals in the order they were switched on.
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor;
    std::shared_ptr<Material> postEffect;  ///< The main camera's is run over the whole scene; see Post.glsl.
    std::shared_ptr<RenderTarget> target;  ///< Null for the screen.

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    /// Half the picture's size in metres, at a distance.
    Vec2 HalfSizeAt(float distance) const;
};

}  // namespace Engine
