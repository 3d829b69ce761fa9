#include "backend/routes/friends.h"

#include <algorithm>

#include "backend/routes/platform_sign_in.h"
#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/sales.h"
#include "backend/rules/wallet.h"

namespace Backend {
namespace {

constexpr std::size_t kMostFriends = 100;
constexpr int kMostBlocked = 100;
constexpr std::string_view kSocialActions[] = {"bookmarked", "joined", "shared", "invited", "activated", "getSocialReward"};

}  // namespace

void ListFriends(Call& call) {
    Json::ItemList friends;
    for (const int id : FriendsOf(call)) {
        const Player& player = *call.FindPlayer(id);
        Json& entry = friends.emplace_back(PublicRecord(player));
        entry["lastActiveTime"] = LastActive(player);
        entry["score"] = WeeklyScore(call, id);
    }
    std::ranges::stable_sort(friends, std::greater(), [](const Json& entry) { return entry["score"].AsInt64(); });
    call.answer["stats"] = std::move(friends);
}

void AddFriend(Call& call) {
    call.Db().Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {call.Me().id, OtherPlayer(call).id});
    Require(FriendsOf(call).size() <= kMostFriends);
}

void RemoveFriend(Call& call) {
    call.Db().Run("DELETE FROM friends WHERE player = ? AND friend = ?", {call.Me().id, call.form.Int("playerId")});
}

void BlockPlayer(Call& call) {
    call.Db().Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", {call.Me().id, OtherPlayer(call).id});
    const auto count = call.Db().FirstRow("SELECT COUNT(*) FROM blocks WHERE player = ?", {call.Me().id})->Int(0);
    Require(count <= kMostBlocked, Error::ChatBlacklistIsFull);
}

void BringNews(Call& call) {
    call.Me().ledger["lastActive"] = call.Now();
    RefreshClanInfo(call);
}

void AnswerNotification(Call& call) {
    ForgetNotice(call, call.form.Int("id"));
}

void RecordSocialActivity(Call& call) {
    const std::string& action = call.form.Text("action");
    Require(std::ranges::count(kSocialActions, action) > 0);
    Player& me = call.Me();
    // A group is joined on a social network, so only a player who is signed in to one has joined: the claim alone pays nothing.
    if (action == "joined" && IsSignedInToPlatform(call)) me.ledger["hasJoinedSignedIn"] = true;
    if (ListHolds(me.profile["SocialActivity"], action)) return;
    if (action == "getSocialReward") {
        Require(ListHolds(me.profile["SocialActivity"], "joined") && me.ledger["hasJoinedSignedIn"].AsBool());
        Earn(me, Money::From(Option(call, "GameData")["socialActivationReward"]));
        me.profile["IsSocialActivated"] = true;
    }
    me.profile["SocialActivity"].Push(action);
}

}  // namespace Backend
