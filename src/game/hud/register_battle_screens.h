#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// The screens about the players of a battle: their choice of a soldier, their tables, their chat and their results.
void RegisterBattleScreens(Engine::ClassRegistry& classes);

}  // namespace Orv
