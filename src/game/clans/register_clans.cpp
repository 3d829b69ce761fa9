#include "game/clans/register_clans.h"

#include "engine/assets/class_registry.h"
#include "game/clans/clan_controller.h"

namespace Orv {

void RegisterClans(ClassRegistry& classes) {
    classes.Add<ClanController>();
}

}  // namespace Orv
