/*
 * Looks up a currency's icon through the UI tools and shows it, or a sprite given directly, in the
 * "Icon" widget.
 */
#include "game/ui_layer/widgets/button_price.h"

#include "engine/canvas/sprite.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void ButtonPrice::SetIcon(CurrencyType type) {
    SetIcon(m_tools->GetPriceIcon(type));
}

void ButtonPrice::SetIcon(const SharedSprite& sprite) {
    SetWidget("Icon", sprite);
}

}  // namespace Orv
