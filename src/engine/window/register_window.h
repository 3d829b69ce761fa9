#pragma once

namespace Engine {

class World;

/// Loads the input actions and has the world's `Window` feed its `Input` every frame. Add the window first: the default is
/// headless.
void RegisterWindow(World& world);

}  // namespace Engine
