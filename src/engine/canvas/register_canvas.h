#pragma once

namespace Engine {

class World;

/// Makes the canvas's components and SVG sprites known to data files.
void RegisterCanvas(World& world);

}  // namespace Engine
