#pragma once

namespace Engine {
class ClassRegistry;
}

/// The nodes of the soldier bots' decision graphs. Only the graphs name them.
namespace Orv {

void RegisterPerceptionActions(Engine::ClassRegistry& classes);
void RegisterCombatActions(Engine::ClassRegistry& classes);
void RegisterMovementActions(Engine::ClassRegistry& classes);
void RegisterSituationScorers(Engine::ClassRegistry& classes);
void RegisterTargetScorers(Engine::ClassRegistry& classes);

}  // namespace Orv
