/*
 * Fills the class registry with the bots' types, from controllers, settings and tuning to the
 * influence map, and then passes the same registry to five functions that add the actions and
 * scorers in groups.
 */
#include "game/bots/register_bots.h"

#include "engine/assets/class_registry.h"
#include "game/bots/map/influence_map.h"
#include "game/bots/map/influence_points.h"
#include "game/bots/map/map_zones.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/roster/bot_tuning.h"
#include "game/bots/soldier_ai/soldier_nodes.h"
#include "game/bots/vehicle/bot_settings.h"
#include "game/bots/vehicle/tank_bot_controller.h"

namespace Orv {

void RegisterBots(ClassRegistry& classes) {
    classes.Add<BotController>();
    classes.Add<BotDispatcher>();
    classes.Add<BotSettings>();
    classes.Add<BotSettingsNew>();
    classes.Add<BotTypeConfig>();
    classes.Add<GridDisplay>();
    classes.Add<InfluenceMapControl>();
    classes.Add<InfluencePoint>();
    classes.Add<InfluencePointManager>();
    classes.Add<MapZones>();
    classes.Add<TankBotControllerBK>();
    classes.Add<TankBotController>();
    classes.Add<BotAimingBehaviour>();

    // Actions and scorers come in groups, so a class that is absent from the list above may still
    // be registered by one of these calls.
    RegisterPerceptionActions(classes);
    RegisterCombatActions(classes);
    RegisterMovementActions(classes);
    RegisterSituationScorers(classes);
    RegisterTargetScorers(classes);
}

}  // namespace Orv
