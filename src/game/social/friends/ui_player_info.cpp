/*
 * Fills in what a record tells about a player in general; callers such as ReadLine add the clan
 * and the chat type.
 */
#include "game/social/friends/ui_player_info.h"

#include "game/contracts/profile/i_profile.h"
#include "game/foundation/json/extract.h"

namespace Orv {

std::shared_ptr<UIPlayerInfo> ReadPlayerInfo(const Json& record, const IProfile& profile, IFriendsManager* friends) {
    auto player = std::make_shared<UIPlayerInfo>();
    player->friends = friends;
    player->id = ExtractOrDefault(record, "id", 0);
    player->name = ExtractOrDefault(record, "nickName", "");
    // Records carry experience, not a level, so the level is derived with the profile's own
    // calculator.
    player->chevron = profile.LevelCalculator().GetLevelFromExpa(ExtractOrDefault(record, "experience", 0));
    player->isMe = player->id == profile.ID();
    return player;
}

}  // namespace Orv
