/*
 * Reads stickers and kits from their asset fields, and looks up a sticker's sprite when it is
 * asked for.
 */
#include "game/social/chat/smile_kit.h"

#include "engine/assets/fields.h"
#include "game/contracts/ui_layer/ui_sprites.h"

namespace Orv {

void Smile::Describe(Fields& fields) {
    fields.Required("name", m_name);
    fields.Optional("id", m_id);
    fields.Optional("icon", m_icon);
    fields.Optional("discount", m_discount);
}

SharedSprite Smile::Sprite() const {
    return LoadSprite(m_icon);
}

void SmileKit::Describe(Fields& fields) {
    // The cover reads from the same fields as the kit, so the kit must have a "name" of its own.
    m_cover.Describe(fields);
    fields.Optional("items", m_items);
    fields.Optional("status", m_status);
    // This price holds until the chat's controller sets one from the server's offers.
    if (Json price; fields.Optional("price", price)) m_price = GetCurrencyValue(price);
}

}  // namespace Orv
