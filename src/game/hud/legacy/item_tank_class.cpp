/*
 * Shows a unit class as an icon tinted by whether its team is the player's. A living row sets the
 * sprite, tint and place, while a dead one only recolours what is already there, so the living row
 * has to come first.
 */
#include "game/hud/legacy/item_tank_class.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv::UI {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The sprite of a unit class in the panel of a team.
std::string ClassSpriteName(UnitClass unitClass) {
    return fmt::format("TankClass_{}", unitClass);
}

}  // namespace

void ItemTankClass::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("picture", m_picture);
    fields.Optional("colors", m_colors);
}

void ItemTankClass::Inject(Container& services) {
    m_mainData = services.TryGet<IMainData>();
}

void ItemTankClass::Initialize(const Parameters& parameters) {
    const auto row = Unpack<TankClassRow>(parameters);
    if (!row.isAlive) return m_picture->SetColor(kGrey);
    m_picture->SetSprite(LoadSprite(ClassSpriteName(row.unitClass)));
    const IPlayerListInfo* players = m_mainData ? m_mainData->PlayerListInfo() : nullptr;
    // With no player list every team counts as the enemy and takes the second colour.
    const bool isOwnTeam = players && row.team == players->MyTeam();
    // Fewer than two colours leave the tint alone.
    if (m_colors.size() >= 2) m_picture->SetColor(m_colors[isOwnTeam ? 0 : 1]);
    Move(row.place);
}

void ItemTankClass::Move(int index) {
    // Place -2 gives x = -108, and place 2 gives 108.
    PlaceAt({static_cast<float>(index) * kStep, kRaise});
}

}  // namespace Orv::UI
