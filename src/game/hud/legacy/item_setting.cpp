#include "game/hud/legacy/item_setting.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/settings.h"

namespace Orv::UI {

void ItemSetting::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("key", m_key);
    fields.Required("value", m_value);
}

void ItemSetting::Initialize(const Parameters& parameters) {
    m_key->SetIsLiteral(true);
    m_key->SetContent(fmt::format("{}", parameters.Get<Setting>()));
    UpdateText(parameters.Get<Clamper>().ToString());
    Move(parameters.Get<int>());
}

void ItemSetting::Move(int index) {
    PlaceAt({0, -(Height() + kGap) * static_cast<float>(index)});
}

void ItemSetting::UpdateText(const std::string& text) {
    m_value->SetIsLiteral(true);
    m_value->SetContent(text);
}

}  // namespace Orv::UI
