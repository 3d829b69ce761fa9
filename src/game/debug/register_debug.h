/*
 * Declares the single call that adds the debug components to a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterDebug(Engine::ClassRegistry& classes);

}  // namespace Orv
