#pragma once

#include "game/social/friends/i_friends_manager.h"

namespace Orv {

class IProfile;

/// How a chat shows a sender.
ENUM(ChatUserType, Me, Simple, Moderator, Clan, TimeSeparator);

/// A player as ratings, chats and friend lists show them.
struct UIPlayerInfo final : virtual Object {
    /// The name up to its first "#".
    std::string NameSImple() const { return name.substr(0, name.find('#')); }
    bool IsFriend() const { return friends && friends->CheckOnFriendShip(id); }
    bool IsOnline() const { return friends && friends->CheckOnOnline(id); }
    bool IsModerator() const { return type == ChatUserType::Moderator; }
    bool HasClan() const { return !clanName.empty(); }

    Handle<IFriendsManager> friends;
    int id = 0;
    std::string name;
    ChatUserType type = ChatUserType::Simple;
    int chevron = 0;  ///< The level.
    std::string country;
    bool isMe = false;
    bool inBanList = false;
    std::string clanName;
    std::string clanImage = "Empty";
    int clanID = -1;
};

using IUIPlayerInfo = UIPlayerInfo;

/// Reads "id", "nickName" and "experience", which all of the server's records of a player have.
std::shared_ptr<UIPlayerInfo> ReadPlayerInfo(const Json& record, const IProfile& profile, IFriendsManager* friends);

}  // namespace Orv
