#pragma once

namespace Engine {

class World;

/// Registers the classes that data files may name, and starts the world's `RenderSystem`.
void RegisterRender(World& world);

}  // namespace Engine
