/*
 * Opens a card with the clan's name beside the given row, or closes it when there is no clan to
 * name.
 */
#include "game/hud/teams/clan_card.h"

#include "game/contracts/game_data/i_localization.h"
#include "game/hud/teams/literal_text.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr Vec2 kFromRowEnd{-25, 70};

}  // namespace

void ClanCard::ShowClanInfo(const KelController& row, const SharedPlayer& player) {
    player && player->HasClan() ? OpenOver(row, *player) : Close();
}

void ClanCard::OpenOver(const KelController& row, const PlayerData& player) {
    const Engine::Rect rowArea = row.Rect().ScreenRect();
    const Engine::Rect room = RectParent()->LocalRect();
    Vec2 position = RectParent()->ScreenToLocal({rowArea.Max().x, rowArea.Center().y}) + kFromRowEnd;
    // In a room from -400 to 400, a card 200 wide gets an x of at most 300.
    position.x = Clamp(position.x, room.Min().x, room.Max().x - Rect().Width() / 2);
    Rect().SetLocalPosition(position);
    // OpenOver is public and can be called without ShowClanInfo's check, hence the text for no
    // clan.
    ShowLiteral(*this, "Text", player.HasClan() ? player.ClanName() : m_localization->Localize("UI_HasNoClan"));
    View().Open();
}

void ClanCard::Close() {
    if (View().IsOpened()) View().Close();
}

}  // namespace Orv
