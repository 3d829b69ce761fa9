/*
 * Makes the battle's components and assets known to the class registry, one Add call per class. A
 * class that is left out is simply not registered by this function; nothing here reports it.
 */
#include "game/battle/register_battle.h"

#include "engine/assets/class_registry.h"
#include "game/battle/bases/team_base.h"
#include "game/battle/bases/team_base_dispatcher.h"
#include "game/battle/bases/team_base_states.h"
#include "game/battle/flow/battle_controller.h"
#include "game/battle/flow/winner_pedestal.h"
#include "game/battle/map/check_point.h"
#include "game/battle/map/map.h"
#include "game/battle/map/map_object.h"
#include "game/battle/notices/high_ping_detector.h"
#include "game/battle/notices/killstreaks_system.h"
#include "game/battle/spawning/spawn_points.h"
#include "game/battle/spawning/unit_spawner.h"
#include "game/battle/teams/score_counter.h"
#include "game/battle/teams/tank_list_controller.h"
#include "game/battle/voice/voice_dispatcher.h"

namespace Orv {

void RegisterBattle(ClassRegistry& classes) {
    classes.Add<BattleController>();
    classes.Add<VoiceDispatcher>();
    classes.Add<CheckPoint>();
    classes.Add<HighPingDetector>();
    // This is the asset with the notices. The component that shows them, KillstreaksSystem, has no
    // entry here; UnitSpawner adds it in code to the local player's unit.
    classes.Add<Killstreaks>();
    classes.Add<Map>();
    classes.Add<MapObject>();
    classes.Add<MapObjectInstantiator>();
    classes.Add<ScoreCounter>();
    classes.Add<SpawnPoints>();
    classes.Add<TankListController>();
    classes.Add<TeamBase>();
    classes.Add<TeamBaseDispatcher>();
    classes.Add<TeamBaseStateCapturing>();
    classes.Add<TeamBaseStateTransition>();
    classes.Add<UnitSpawner>();
    classes.Add<WinnerPedestal>();
}

}  // namespace Orv
