/*
 * Adds the clan controller, its visual settings and the clan flag to the registry it is handed.
 */
#include "game/clans/register_clans.h"

#include "engine/assets/class_registry.h"
#include "game/clans/clan_controller.h"
#include "game/clans/clan_visual_settings.h"

namespace Orv {

void RegisterClans(ClassRegistry& classes) {
    classes.Add<ClanController>();
    classes.Add<ClanVisualSettings>();
    classes.Add<FlagOfClan>();
}

}  // namespace Orv
