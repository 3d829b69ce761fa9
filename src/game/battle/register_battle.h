/*
 * Declares the function that registers the battle's classes.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

void RegisterBattle(Engine::ClassRegistry& classes);

}  // namespace Orv
