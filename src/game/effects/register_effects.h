#pragma once

namespace Engine {
class ClassRegistry;
}  // namespace Engine

namespace Orv {

/// Makes the components and assets of effects, sounds and music known to data files.
void RegisterEffects(Engine::ClassRegistry& classes);

}  // namespace Orv
