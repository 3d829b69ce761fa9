/*
 * Reads a camera's settings, lists it with its world's renderer while it is switched on, and
 * converts between world, viewport and ray. The projection and both conversions take their scale
 * from HalfSizeAt or from the same field of view and aspect, so a picked point matches the drawn
 * picture.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Engine {

// The main camera changes as scenes come and go, so it is asked for when it is needed.
Camera* Camera::Main() {
    // The accessor itself: callers that hold no world ask the running world's renderer.
    return System<RenderSystem>().Contents().MainCamera();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("nearClip", nearClip);
    fields.Optional("farClip", farClip);
    fields.Optional("layers", layers);
    // Must follow the read of layers, since it takes bits away from whatever mask stands by then.
    if (LayerMask hidden; fields.Optional("hiddenLayers", hidden)) layers = layers & ~hidden;
    fields.Optional("order", order);
    fields.Optional("backdrop", backdrop);
    fields.Optional("backgroundColor", backgroundColor);
    fields.Optional("postEffect", postEffect);
}

void Camera::OnSwitchedOn() {
    GetWorld().Get<RenderSystem>().Contents().cameras.emplace_back(this);
}

void Camera::OnSwitchedOff() {
    std::erase(GetWorld().Get<RenderSystem>().Contents().cameras, this);
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : GetWorld().Get<Window>().Size();
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // In perspective, 60 degrees at distance 10 gives a half height of 10 * tan(30°), about 5.77.
    return Vec2(Aspect(), 1) * (orthographicSize > 0 ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad));
}

Viewpoint Camera::View() const {
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 projection = orthographicSize > 0 ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                                 : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    return {Owner().Position(), Owner().Rotation(), projection, layers};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfSizeAt(local.z);
    // In perspective the half size is 0 at the camera's own depth, so the check avoids a division
    // by zero.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Undoes WorldToViewportPoint: 0.75 becomes 0.5, half way from the centre to the edge at that
    // depth.
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 start = ViewportToWorldPoint({point, nearClip});
    return {start, Normalized(ViewportToWorldPoint({point, farClip}) - start)};
}

}  // namespace Engine
