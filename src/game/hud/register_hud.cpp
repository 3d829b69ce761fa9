#include "game/hud/register_hud.h"

#include "engine/assets/class_registry.h"
#include "game/hud/loading/wnd_map_loader.h"

namespace Orv {

void RegisterHud(ClassRegistry& classes) {
    classes.Add<WndMapLoader>();
    classes.Add<WndBattleLoader>();
}

}  // namespace Orv
