/*
 * Turns one battle log row into a coloured line of text and sets it at the start of the list, from
 * which Move offsets it along y by whole row heights.
 */
#include "game/hud/legacy/item_battle_chat.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv::UI {

void ItemBattleChat::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("label", m_label);
    fields.Optional("colors", m_colors);
}

void ItemBattleChat::Inject(Container& services) {
    m_localization = services.TryGet<ILocalization>();
}

void ItemBattleChat::Initialize(const Parameters& parameters) {
    const auto row = Unpack<BattleChatRow>(parameters);
    // The team indexes the colours, so with two colours team 1 takes the second, while -1 or 2
    // leaves the label's colour as it was.
    if (row.team >= 0 && row.team < std::ssize(m_colors)) m_label->SetColor(m_colors[row.team]);
    // Without a localization service the raw key is shown.
    const std::string action = m_localization ? m_localization->Localize(row.action) : row.action;
    // Players' names are shown as they wrote them, never read as markup.
    m_label->SetIsLiteral(true);
    m_label->SetContent(fmt::format("{} {} {}", row.performer, action, row.victim));
    Move(0);
}

void ItemBattleChat::Move(int index) {
    PlaceAt({0, Height() * static_cast<float>(index)});
}

}  // namespace Orv::UI
