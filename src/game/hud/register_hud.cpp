/*
 * Fills a class registry with the component types of the battle's display, from the map loader and
 * equipment to the sight, touch controls, indicators, minimap and notices. It is one flat run of
 * calls with no state, no branches and no result, so what is registered is the same on every call.
 * Types are named in one of two ways: most by the template argument alone, those of the UI and
 * Tamric namespaces with an explicit string as well. The tables, chat and results of the players
 * are added by RegisterBattleScreens, which is not called from here and shares no type with this
 * list.
 */
#include "game/hud/register_hud.h"

#include "engine/assets/class_registry.h"
#include "game/hud/buffs/item_battle_debuf.h"
#include "game/hud/buffs/wnd_battle_debuff.h"
#include "game/hud/countdown/counter.h"
#include "game/hud/equipment/item_consumable_battle.h"
#include "game/hud/equipment/slot_items.h"
#include "game/hud/equipment/wnd_battle_ammunition.h"
#include "game/hud/equipment/wnd_battle_consumables.h"
#include "game/hud/equipment/wnd_battle_equipment.h"
#include "game/hud/indicators/base_gauge.h"
#include "game/hud/indicators/item_battle_tank_indicator.h"
#include "game/hud/indicators/item_battle_tank_indicator_hangar.h"
#include "game/hud/indicators/wnd_battle_capture_bases.h"
#include "game/hud/indicators/wnd_battle_indicators.h"
#include "game/hud/layout/drag_items.h"
#include "game/hud/layout/ui_drag_controller.h"
#include "game/hud/layout/ui_drag_item.h"
#include "game/hud/legacy/item_battle_chat.h"
#include "game/hud/legacy/item_button.h"
#include "game/hud/legacy/item_capture_base.h"
#include "game/hud/legacy/item_load_map.h"
#include "game/hud/legacy/item_match_maker.h"
#include "game/hud/legacy/legacy_panels.h"
#include "game/hud/loading/wnd_map_loader.h"
#include "game/hud/minimap/minimap_markers.h"
#include "game/hud/minimap/minimap_plan.h"
#include "game/hud/minimap/tile_mover.h"
#include "game/hud/minimap/wnd_battle_mini_map.h"
#include "game/hud/minimap_kit/map.h"
#include "game/hud/notices/battle_notification.h"
#include "game/hud/sight/item_battle_target_lock.h"
#include "game/hud/sight/ui_aimer.h"
#include "game/hud/sight/wnd_battle_binoculars.h"
#include "game/hud/sight/wnd_battle_center.h"
#include "game/hud/sight/wnd_battle_feedback_hit.h"
#include "game/hud/spectator/wnd_battle_spectator.h"
#include "game/hud/timer/wnd_battle_settings.h"
#include "game/hud/touch/touch_only.h"
#include "game/hud/touch/ui_swipe_detector.h"
#include "game/hud/touch/wnd_battle_controls.h"
#include "game/hud/touch/wnd_battle_cruise_control.h"
#include "game/hud/touch/wnd_battle_joystick.h"
#include "game/hud/tutorial/wnd_battle_tutorial_task.h"

namespace Orv {

void RegisterHud(ClassRegistry& classes) {
    classes.Add<WndMapLoader>();
    // WndBattleLoader has no include of its own name above, and the same goes for several types
    // below, such as ItemEquipmentBattle and ItemBattleWeapon. A search for a header by class name
    // will not find them.
    classes.Add<WndBattleLoader>();
    classes.Add<ItemConsumableBattle>();
    classes.Add<ItemEquipmentBattle>();
    classes.Add<ItemBattleWeapon>();
    classes.Add<WndBattleAmmunition>();
    classes.Add<WndBattleConsumables>();
    classes.Add<WndBattleConsumablesCompact>();
    classes.Add<WndBattleEquipment>();
    classes.Add<UIAimer>();
    classes.Add<WndBattleBinoculars>();
    classes.Add<WndBattleCenter>();
    classes.Add<WndBattleFeedbackHit>();
    classes.Add<TouchOnly>();
    classes.Add<UISwipeDetector>();
    classes.Add<WndBattleControls>();
    classes.Add<WndBattleCruiseControl>();
    classes.Add<WndBattleJoystick>();
    classes.Add<WndBattleJoystickTurret>();
    classes.Add<ItemBattleDebuf>();
    classes.Add<WndBattleDebuff>();
    // Each call names a single type, so variants that differ by a suffix have lines of their own:
    // this one and the ForMiniMap one, or the tank indicator and its Hangar counterpart. A new
    // variant needs its own line too.
    classes.Add<ItemBattleBaseIndicator>();
    classes.Add<ItemBattleBaseIndicatorForMiniMap>();
    classes.Add<ItemBattleTankIndicator>();
    classes.Add<ItemBattleTankIndicatorHangar>();
    classes.Add<WndBattleCaptureBases>();
    classes.Add<WndBattleIndicators>();
    classes.Add<ItemBattleMapIndicatorMineUnit>();
    classes.Add<ItemBattleMapIndicatorAnyUnit>();
    classes.Add<ItemBattleMapIndicatorCommonTarget>();
    classes.Add<ItemBattleMapIndicatorWarning>();
    classes.Add<MinimapCornerHighlight>();
    classes.Add<MinimapPlan>();
    classes.Add<TileMover>();
    classes.Add<WndBattleMiniMap>();
    // The drag types share the layout headers instead of having one each, so those includes serve
    // several of the lines that follow.
    classes.Add<DragItemGrenadeToggle>();
    classes.Add<DragItemLogPanel>();
    classes.Add<DragItemMinimap>();
    classes.Add<KelDragItem>();
    classes.Add<WndBattleDrag>();
    classes.Add<UIDragItem>();
    classes.Add<WndBattleSettings>();
    classes.Add<BattleNotification>();
    classes.Add<Counter>();
    classes.Add<WndBattleSpectator>();
    classes.Add<ItemBattleTargetLock>();
    // The string is the name handed to the registry, apart from the C++ name. Renaming a class
    // here leaves its string as it was, and data that refers to the string depends on that.
    classes.Add<UI::ItemBattleChat>("ItemBattleChat");
    classes.Add<UI::ItemButton>("ItemButton");
    classes.Add<UI::ItemCaptureBase>("ItemCaptureBase");
    classes.Add<UI::ItemLoadMap>("ItemLoadMap");
    classes.Add<UI::ItemMatchMaker>("ItemMatchMaker");
    classes.Add<UI::ItemSetting>("ItemSetting");
    classes.Add<UI::ItemTankClass>("ItemTankClass");
    classes.Add<UI::TankListPanel>("TankListPanel");
    // The one name of the UI group that is not simply the class's own: Window is registered as
    // UIWindow.
    classes.Add<UI::Window>("UIWindow");
    classes.Add<UI::WindowSettingsDebugger>("WindowSettingsDebugger");
    classes.Add<UI::ChatButtonsPanel>("ChatButtonsPanel");
    // In this group each string is the class name with the namespace in front, so Tamric::Map
    // becomes TamricMap. The prefix keeps short names such as Map and Minimap distinct in the
    // registry.
    classes.Add<Tamric::MapMarkerData>("TamricMapMarkerData");
    classes.Add<Tamric::MapObject>("TamricMapObject");
    classes.Add<Tamric::MapMarker>("TamricMapMarker");
    classes.Add<Tamric::Map>("TamricMap");
    classes.Add<Tamric::Minimap>("TamricMinimap");
    classes.Add<WndBattleTutorialTask>();
}

}  // namespace Orv
