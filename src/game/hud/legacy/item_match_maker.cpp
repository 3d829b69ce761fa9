/*
 * Writes a count as plain decimal digits into a text; each Set replaces what the text showed
 * before.
 */
#include "game/hud/legacy/item_match_maker.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"

namespace Orv::UI {

void ItemMatchMaker::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("value", m_value);
}

void ItemMatchMaker::Set(int count) {
    m_value->SetContent(fmt::format("{}", count));
}

}  // namespace Orv::UI
