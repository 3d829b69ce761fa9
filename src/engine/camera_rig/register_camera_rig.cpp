/*
 * Enters the rig and its two concrete virtual cameras in the world's class registry; VirtualCamera
 * itself is abstract.
 */
#include "engine/camera_rig/register_camera_rig.h"

#include "engine/camera_rig/camera_rig.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterCameraRig(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<CameraRig>();
    classes.Add<FollowCamera>();
    classes.Add<OrbitCamera>();
}

}  // namespace Engine
