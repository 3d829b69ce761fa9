/*
 * Turns a clan member into a player record and raises the PlayerClicked event with it, which asks
 * for the popup about another player.
 */
#include "game/menus/clans/member_popup.h"

#include "game/menus/rating/popup_player_setup.h"
#include "game/social/friends/i_friends_manager.h"
#include "game/social/friends/ui_player_info.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void OpenMemberPopup(const ClanMember& member, int playerId, IFriendsManager* friends) {
    // The player's own row opens nothing.
    if (member.id == playerId) return;
    auto record = std::make_shared<UIPlayerInfo>();
    // Without a friends manager the record's friends field keeps its default.
    if (friends) record->friends = *friends;
    record->id = member.id;
    record->name = member.name;
    record->type = ChatUserType::Simple;
    record->chevron = member.level;
    KelGUI::Event(KelEvent::PlayerClicked, PackEvent(WndPopupPlayerSetup{.type = PopupType::Other, .player = record}));
}

}  // namespace Orv
