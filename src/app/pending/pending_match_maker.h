/*
 * Finds and creates no rooms: names come back empty and the yes-or-no answers are false, whatever
 * map or group is given.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/realtime/i_match_maker.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingMatchMaker final : public SenderBase, public SubscriberBase, public IMatchMaker {
public:
    const std::string& PreviousRoom() const override { return Nothing<std::string>(); }
    // The name is not kept, so PreviousRoom gives the same string before and after this call.
    void SetPreviousRoom(std::string name) override {}
    // Empty even when createIfNeeded is true, so callers must check the name before joining.
    std::string SelectRoom(int mapId, bool createIfNeeded, int group) override { return {}; }
    bool CreateRoom(int mapId, int selectedGroup) override { return {}; }
    bool CanJoin(const std::string& roomName) const override { return {}; }
    const MatchmakerRule::BotChances& BotBehaviourChances() const override { return Nothing<MatchmakerRule::BotChances>(); }
};

}  // namespace Orv
