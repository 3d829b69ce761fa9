/*
 * Declares the call that registers the social components.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterSocial(Engine::ClassRegistry& classes);

}  // namespace Orv
