/*
 * Adds the classes of the UI layer to a registry in a single function, from the PageManager root
 * through services, input and widgets to settings and windows. Each entry is given by its type
 * alone, so the includes above must supply each class in full.
 */
#include "game/ui_layer/register_ui_layer.h"

#include "engine/assets/class_registry.h"
#include "game/ui_layer/input/base_screen_control.h"
#include "game/ui_layer/input/input_controller.h"
#include "game/ui_layer/input/screen_controller.h"
#include "game/ui_layer/options/options.h"
#include "game/ui_layer/pages/page_manager.h"
#include "game/ui_layer/screens/bk_dissolve_controller.h"
#include "game/ui_layer/service/bkgue_hangar_data.h"
#include "game/ui_layer/service/bkgue_static.h"
#include "game/ui_layer/settings/panel_settings_controls.h"
#include "game/ui_layer/settings/panel_settings_graphics.h"
#include "game/ui_layer/settings/panel_settings_main.h"
#include "game/ui_layer/settings/panel_settings_markers.h"
#include "game/ui_layer/settings/panel_settings_sound.h"
#include "game/ui_layer/settings/settings_input.h"
#include "game/ui_layer/settings/settings_line.h"
#include "game/ui_layer/settings/settings_picker.h"
#include "game/ui_layer/settings/settings_picker_cycled.h"
#include "game/ui_layer/settings/settings_slider.h"
#include "game/ui_layer/tools/bk_resource_sprites.h"
#include "game/ui_layer/tools/screen_tools.h"
#include "game/ui_layer/widgets/bk_input.h"
#include "game/ui_layer/widgets/bk_scroll_buttons.h"
#include "game/ui_layer/widgets/bk_slider.h"
#include "game/ui_layer/widgets/bk_sprite_sheet_animation.h"
#include "game/ui_layer/widgets/button_price.h"
#include "game/ui_layer/widgets/cheat_button.h"
#include "game/ui_layer/widgets/dissolve_effect.h"
#include "game/ui_layer/widgets/instantiator.h"
#include "game/ui_layer/widgets/item_map.h"
#include "game/ui_layer/widgets/item_tab.h"
#include "game/ui_layer/widgets/panel_switch.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "game/ui_layer/widgets/scroll_arrows.h"
#include "game/ui_layer/widgets/state_visualizer.h"
#include "game/ui_layer/widgets/tamric_text_box.h"
#include "game/ui_layer/windows/loader_3d.h"
#include "game/ui_layer/windows/screen_locker.h"
#include "game/ui_layer/windows/wnd_background.h"
#include "game/ui_layer/windows/wnd_locker.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {

// To offer a further class to data files, include its header and add a line here. A class that is
// left out still compiles, so the gap shows only when data asks for it. BKGUEInput is not in the
// list: PageManager adds it to its owner in code.
void RegisterUILayer(ClassRegistry& classes) {
    // Its Describe sets which values data can give it, such as the two fonts and the locked
    // windows.
    classes.Add<PageManager>();
    classes.Add<BKGUEStatic>();
    classes.Add<BKGUEHangarData>();
    classes.Add<ScreenTools>();
    classes.Add<BKResourceSprites>();
    classes.Add<InputController>();
    // These two are written with their namespace, unlike the other entries.
    classes.Add<Tamric::ScreenControls::BaseScreenControl>();
    classes.Add<Tamric::ScreenControls::ScreenController>();
    classes.Add<Options>();
    classes.Add<BKController>();
    classes.Add<BKDissolveController>();
    classes.Add<BKInput>();
    classes.Add<BKScrollButtons>();
    classes.Add<BKSlider>();
    classes.Add<BKSpriteSheetAnimation>();
    classes.Add<ButtonPrice>();
    classes.Add<CheatButton>();
    classes.Add<DissolveEffect>();
    classes.Add<Instantiator>();
    classes.Add<ItemMap>();
    classes.Add<ItemTab>();
    // Has no include named after it, nor do PanelTabsRating, the two state visualizers and
    // ItemScrollArrow below. Check such entries before removing an include that looks unused.
    classes.Add<ItemTabRating>();
    classes.Add<PanelSwitch>();
    classes.Add<PanelTabs>();
    classes.Add<PanelTabsRating>();
    classes.Add<ClanStateVisualizer>();
    classes.Add<PlayerStateVisualizer>();
    classes.Add<ItemScrollArrow>();
    classes.Add<ScrollSetArrows>();
    classes.Add<TamricTextBox>();
    // The panels are separate classes, one for each group of settings, and each needs its own
    // entry.
    classes.Add<PanelSettingsControls>();
    classes.Add<PanelSettingsGraphics>();
    classes.Add<PanelSettingsMain>();
    classes.Add<PanelSettingsMarkers>();
    classes.Add<PanelSettingsSound>();
    classes.Add<SettingsInput>();
    classes.Add<SettingsLine>();
    classes.Add<SettingsPicker>();
    classes.Add<SettingsPickerCycled>();
    classes.Add<SettingsSlider>();
    // PageManager looks for this one in the world when the resolution changes, and copes with its
    // absence.
    classes.Add<Loader3D>();
    classes.Add<ScreenLocker>();
    classes.Add<WndBackground>();
    classes.Add<WndLocker>();
    classes.Add<WndMessageBox>();
}

}  // namespace Orv
