/*
 * Binds the menu's buttons to named template fields, each optional, so a getter may return an
 * empty handle.
 */
#include "game/hangar/widgets/main_menu_buttons.h"

#include "engine/assets/fields.h"

namespace Orv {

void MainMenuButtons::Describe(Fields& fields) {
    fields.Optional("vehicleShopBtn", m_vehicleShopBtn);
    fields.Optional("moduleShopBtn", m_moduleShopBtn);
    fields.Optional("patternShopBtn", m_patternShopBtn);
    fields.Optional("decalShopBtn", m_decalShopBtn);
    fields.Optional("goToBattleBtn", m_goToBattleBtn);
    fields.Optional("backBtn", m_backBtn);
}

}  // namespace Orv
