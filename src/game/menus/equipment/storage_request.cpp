/*
 * Sets the storage's tab filter and slot before the page is laid out, so that it opens on them.
 * Without a main weapon the tab filter stays as it was.
 */
#include "game/menus/equipment/storage_request.h"

#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {

void OpenStorageOnWeaponSlot(IUI& ui, IPageManager& pages, const IMainData& catalogue, EntityType kind) {
    if (const ICoUnit* main = ui.GetCurrentMainCoUnit()) ui.Filters().mainWeapon = TabOfWeaponType(main->Type());
    pages.Event(KelEvent::EquipmentSlotSelected, {catalogue.GetCoUnitSlotByEntityType(kind)});
    ui.Layout(BKPage::Storage);
}

}  // namespace Orv
