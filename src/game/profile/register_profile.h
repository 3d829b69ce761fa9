/*
 * Declares RegisterProfile and only forward-declares the registry, since a reference needs no
 * definition.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterProfile(Engine::ClassRegistry& classes);

}  // namespace Orv
