/*
 * Hands the component classes of start-up and hangar to one ClassRegistry, in a single pass with
 * no conditions and no state of its own. The includes give this function the class definitions
 * that its Add calls name, while its header only forward-declares the registry, so callers don't
 * pull in the whole hangar. A class that joins these screens needs its header above and a line in
 * the function below.
 */
#include "game/hangar/register_hangar.h"

#include "engine/assets/class_registry.h"
#include "game/hangar/calendar/item_calendar.h"
#include "game/hangar/calendar/item_chain_day.h"
#include "game/hangar/calendar/item_daily_bonus.h"
#include "game/hangar/calendar/item_task.h"
#include "game/hangar/calendar/panel_battle_tasks.h"
#include "game/hangar/calendar/panel_reward_chain.h"
#include "game/hangar/calendar/wnd_calendar.h"
#include "game/hangar/calendar/wnd_daily_bonus.h"
#include "game/hangar/equipment/item_weapon_upgrade.h"
#include "game/hangar/equipment/wnd_weapon_upgrades.h"
#include "game/hangar/notices/notification_hints.h"
#include "game/hangar/notices/wnd_notification.h"
#include "game/hangar/page/wnd_hangar.h"
#include "game/hangar/page/wnd_panel_bot.h"
#include "game/hangar/page/wnd_panel_top.h"
#include "game/hangar/start_up/item_license.h"
#include "game/hangar/start_up/set_safe_area.h"
#include "game/hangar/start_up/webgl_button.h"
#include "game/hangar/start_up/wnd_faction.h"
#include "game/hangar/start_up/wnd_license.h"
#include "game/hangar/start_up/wnd_loader.h"
#include "game/hangar/start_up/wnd_login.h"
#include "game/hangar/start_up/wnd_mail.h"
#include "game/hangar/tutorial/battle_tutorial.h"
#include "game/hangar/tutorial/clan_tutorial.h"
#include "game/hangar/tutorial/hangar_tutorial.h"
#include "game/hangar/tutorial/tutor_wow.h"
#include "game/hangar/tutorial/tutorial_target.h"
#include "game/hangar/view/hangar_camera_controller.h"
#include "game/hangar/view/hangar_controller.h"
#include "game/hangar/view/hangar_vehicle.h"
#include "game/hangar/view/materials_container.h"
#include "game/hangar/view/model.h"
#include "game/hangar/view/models_dispatcher.h"
#include "game/hangar/view/modules_highlighter.h"
#include "game/hangar/widgets/item_tank_in_tree.h"
#include "game/hangar/widgets/main_menu_buttons.h"
#include "game/hangar/widgets/money_icon.h"
#include "game/hangar/widgets/panel_stat.h"

namespace Orv {

// The registry is only borrowed for the length of the call; nothing here keeps a reference to it.
void RegisterHangar(ClassRegistry& classes) {
    classes.Add<WndNotification>();
    classes.Add<WndNotificationMini>();
    classes.Add<WndNotificationPointer>();
    // SetSafeArea is a plain Component that can sit on an object and adjust a panel, not a window
    // of its own.
    classes.Add<SetSafeArea>();
    classes.Add<WndPanelBot>();
    classes.Add<PanelStat>();
    classes.Add<ItemTankInTree>();
    classes.Add<MoneyIcon>();
    classes.Add<MainMenuButtons>();
    classes.Add<WEBGLButton>();
    classes.Add<WndFaction>();
    classes.Add<WndLicense>();
    // ItemLicense adds no code to TamricTextBox, yet it is a type of its own and so has its own
    // entry.
    classes.Add<ItemLicense>();
    classes.Add<WndLoader>();
    classes.Add<WndDailyBonus>();
    classes.Add<ItemDailyBonus>();
    classes.Add<WndCalendar>();
    classes.Add<ItemCalendar>();
    classes.Add<ItemChainDay>();
    classes.Add<PanelRewardChain>();
    classes.Add<ItemTask>();
    classes.Add<PanelBattleTasks>();
    // The MailForm inside WndLogin has no entry, because it is a plain member that is filled
    // through the window's "mail" field and not a component.
    classes.Add<WndLogin>();
    classes.Add<WndMail>();
    // ItemSocial is declared in wnd_login.h beside WndLogin, which is why no include bears its
    // name.
    classes.Add<ItemSocial>();
    classes.Add<WndHangar>();
    classes.Add<WndWeaponUpgrades>();
    classes.Add<ItemWeaponUpgrade>();
    classes.Add<WndPanelTop>();
    classes.Add<HangarController>();
    classes.Add<HangarCameraController>();
    classes.Add<ModelsDispatcher>();
    classes.Add<ModulesHighlighter>();
    classes.Add<Model>();
    classes.Add<MaterialsContainer>();
    classes.Add<HangarVehicle>();
    classes.Add<ClanTutorial>();
    classes.Add<HangarTutorial>();
    classes.Add<BattleTutorial>();
    classes.Add<TutorialTarget>();
    classes.Add<TutorialHolder>();
    classes.Add<Tutor_WOW>();
    classes.Add<TutorWOWCaster>();
    classes.Add<HangarVehicleCamParams>();
    classes.Add<CameraLookPoints>();
}

}  // namespace Orv
