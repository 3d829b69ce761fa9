#include "game/menus/register_menus.h"

#include "engine/assets/class_registry.h"
#include "game/menus/settings/wnd_settings.h"

namespace Orv {

void RegisterMenus(ClassRegistry& classes) {
    classes.Add<WndSettings>();
}

}  // namespace Orv
