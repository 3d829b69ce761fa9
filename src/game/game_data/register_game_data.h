/*
 * Declares the call that adds the game-data classes to a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterGameData(Engine::ClassRegistry& classes);

}  // namespace Orv
