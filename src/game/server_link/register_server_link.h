/*
 * Declares the single entry point that registers the server-link classes.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterServerLink(Engine::ClassRegistry& classes);

}  // namespace Orv
