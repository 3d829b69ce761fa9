/*
 * Draws the picture of the entity a slot is set up with; a weapon slot that gets none loses its
 * text, frame and picture instead.
 */
#include "game/hud/equipment/slot_items.h"

#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {

void ItemEquipmentBattle::OnSetup(const KelParams& param) {
    if (const auto* content = UnpackEvent<EquipmentSlotSetup>(param).consumable) ShowEntity(View(), "Image", *content);
}

void ItemBattleWeapon::Init() {
    if (m_input->IsMobile()) EnableWidget("TextButton", false);
}

void ItemBattleWeapon::OnSetup(const KelParams& param) {
    // The early return leaves the log line and `Clear` to a set-up without a weapon.
    if (const auto* content = UnpackEvent<WeaponSlotSetup>(param).weapon) return ShowEntity(View(), "Image", *content);
    KelDebug::Log(KelDebug::Source::Temp, "Weapon NULL");
    Clear();
}

void ItemBattleWeapon::Clear() const {
    SetWidget("Text", "");
    EnableWidget("Frame", false);
    EnableWidget("Image", false);
}

}  // namespace Orv
