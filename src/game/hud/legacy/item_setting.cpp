/*
 * Shows a setting's name and value as literal text; Initialize fills both and places the row,
 * after which UpdateText alone can refresh the value.
 */
#include "game/hud/legacy/item_setting.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/settings.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv::UI {

void ItemSetting::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("key", m_key);
    fields.Required("value", m_value);
}

void ItemSetting::Initialize(const Parameters& parameters) {
    m_key->SetIsLiteral(true);
    const auto row = Unpack<SettingRow>(parameters);
    m_key->SetContent(fmt::format("{}", row.setting));
    UpdateText(row.value.ToString());
    Move(row.index);
}

void ItemSetting::Move(int index) {
    // The gap is part of each step: rows 30 high put index 2 at y = -68.
    PlaceAt({0, -(Height() + kGap) * static_cast<float>(index)});
}

void ItemSetting::UpdateText(const std::string& text) {
    m_value->SetIsLiteral(true);
    m_value->SetContent(text);
}

}  // namespace Orv::UI
