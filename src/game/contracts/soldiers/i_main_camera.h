#pragma once

#include "engine/core/handle.h"
#include "engine/scene/layers.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Camera;
class OrbitCamera;
class SceneObject;
}  // namespace Engine

namespace Orv {

class IUnitBehaviour;

/// The camera of a battle. It sends `CameraChangeTarget` and `SetAimer`.
class IMainCamera : public virtual ISender {
public:
    virtual Handle<IUnitBehaviour> CurrentTarget() const = 0;
    /// The object that carries the camera while it follows nobody.
    virtual SceneObject& CameraHolderTransform() const = 0;
    virtual Engine::Camera& Camera() const = 0;
    /// The camera's own object.
    virtual SceneObject& CameraTransform() const = 0;
    virtual OrbitCamera& FreeLookCamera() const = 0;
    /// The layers that a ray from the camera should meet.
    virtual LayerMask Mask() const = 0;
    virtual bool Zoom() const = 0;
    virtual void Quake() = 0;
};

}  // namespace Orv
