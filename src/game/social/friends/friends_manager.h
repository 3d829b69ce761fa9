/*
 * Answers questions about friends from sets held in memory, so that a chat line can ask without a
 * request to the server. A reload fills the raw list and both sets together. Actions on players
 * run through PlayerAction, OnAnswer and TakeEffect, and between reloads they change the friend
 * set alone.
 */
#pragma once

#include <set>

#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/friends/i_friends_manager.h"

namespace Orv {

class ServerClock;

class IDataHandler;
class ILogger;
class IProfile;
class ISceneManager;
class ISocialSettings;
class IUI;

/// Keeps the friend list fresh, and befriends, drops, bans and blocks other players.
class FriendsManager final : public MonoSenderBase, public IFriendsManager {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    // The reference stays good as long as this object lives, but its content changes with each
    // reload.
    const Json& FriendListFromServer() const override { return m_friendList; }
    void GetFriendsRequest() override;
    bool CheckOnFriendShip(int playerId) const override { return m_friendsIds.contains(playerId); }
    bool CheckOnOnline(int playerId) const override { return m_friendsOnlineIds.contains(playerId); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    Routine KeepReloading();
    Routine KeepPolling();
    void GetSocialFriends();
    void UpdateFriendList(const Json& entries);

    void PlayerAction(PlayerActionRequest action, int playerId);
    void OnAnswer(const Parameters& response);
    void TakeEffect(PlayerActionRequest action, int playerId);

    float m_friendsUpdateInterval = 300;  ///< Seconds.
    float m_friendsRequestInterval = 20;  ///< Seconds.

    // These pointers are filled by Inject and must be set before OnFirstFrame, which uses them
    // without a null check.
    ISceneManager* m_sceneManager = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    ISocialSettings* m_socialSettings = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;

    Json m_friendList = Json::Array();
    std::set<int> m_friendsIds;
    // Worked out at the moment of a reload, so a friend who goes idle stays here until the next
    // one.
    std::set<int> m_friendsOnlineIds;
    // While this is empty, the request for the list leaves out both social fields.
    std::vector<std::string> m_socialFriendsUids;
    std::string m_social;  ///< The network that those ids belong to.
    const ServerClock* m_serverClock = nullptr;
};

}  // namespace Orv
