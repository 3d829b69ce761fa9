#include "game/hangar/register_hangar.h"

#include "engine/assets/class_registry.h"
#include "game/hangar/calendar/item_daily_bonus.h"
#include "game/hangar/calendar/wnd_daily_bonus.h"
#include "game/hangar/start_up/item_license.h"
#include "game/hangar/start_up/set_safe_area.h"
#include "game/hangar/start_up/webgl_button.h"
#include "game/hangar/start_up/wnd_faction.h"
#include "game/hangar/start_up/wnd_license.h"
#include "game/hangar/start_up/wnd_loader.h"

namespace Orv {

void RegisterHangar(ClassRegistry& classes) {
    classes.Add<SetSafeArea>();
    classes.Add<WEBGLButton>();
    classes.Add<WndFaction>();
    classes.Add<WndLicense>();
    classes.Add<ItemLicense>();
    classes.Add<WndLoader>();
    classes.Add<WndDailyBonus>();
    classes.Add<ItemDailyBonus>();
}

}  // namespace Orv
