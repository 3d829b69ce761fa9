/*
 * Declares the foundation's registration call, naming `ClassRegistry` without including its
 * header.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterFoundation(Engine::ClassRegistry& classes);

}  // namespace Orv
