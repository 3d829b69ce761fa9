/*
 * Declares the call that adds the economy's classes to a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterEconomy(Engine::ClassRegistry& classes);

}  // namespace Orv
