/*
 * Declares the clan registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterClans(Engine::ClassRegistry& classes);

}  // namespace Orv
