#pragma once

namespace Engine {

class World;

/// Lets data files name the camera rig and its virtual cameras.
void RegisterCameraRig(World& world);

}  // namespace Engine
