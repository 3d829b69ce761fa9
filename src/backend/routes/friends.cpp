/*
 * Keeps each player's friends and blocked players as rows in the database, and handles a few small
 * requests about news, notices and social activity. Friend and block rows run one way, from the
 * caller to the other player. Adding to either list inserts first and counts afterwards, which
 * relies on a refused request leaving no row behind.
 */
#include "backend/routes/friends.h"

#include <algorithm>
#include <map>

#include "backend/routes/platform_sign_in.h"
#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/sales.h"
#include "backend/rules/wallet.h"

namespace Backend {
namespace {

constexpr std::size_t kMostFriends = 100;
constexpr int kMostBlocked = 100;
constexpr std::string_view kSocialActions[] = {"bookmarked", "joined", "shared", "invited", "activated", "getSocialReward"};

}  // namespace

void ListFriends(Call& call) {
    // One lookup for all the friends' summaries and scores, the best of this week first; the list is made once the lock that
    // every request takes has been let go.
    constexpr Sql kFriends = R"(
        SELECT f.friend, COALESCE(w.score, 0) AS score, s.player_id IS NOT NULL, s.nick_name, s.experience, s.last_active,
            s.moderator
        FROM friends f LEFT JOIN player_summaries s ON s.player_id = f.friend
            LEFT JOIN weekly_scores w ON w.week = ?2 AND w.player = f.friend
        WHERE f.player = ?1 ORDER BY score DESC, f.friend)";
    std::vector<SqlRow> rows = call.Db().Rows(kFriends, {call.Me().id, WeekNumber(call.Now())});
    std::map<int, PlayerSummary> unsummed;
    // Friends without a row in player_summaries are looked up now, because the deferred part is
    // given only the answer and the world, not the call. One who has no summary at all is listed
    // with his id alone.
    for (const SqlRow& row : rows) {
        const int id = static_cast<int>(row.Int(0));
        if (row.Int(2) == 0) unsummed[id] = call.Summary(id).value_or(PlayerSummary{.id = id});
    }
    call.AnswerLater([rows = std::move(rows), unsummed = std::move(unsummed)](Json& answer, const World&) {
        Json list = Json::Array();
        for (const SqlRow& row : rows) {
            const int id = static_cast<int>(row.Int(0));
            // The same column decided which friends went into the map, so at() finds an entry. The
            // 3 is the index of nick_name, where the summary's columns begin; reordering the
            // SELECT means changing it.
            const PlayerSummary player = row.Int(2) ? SummaryOfRow(id, row, 3) : unsummed.at(id);
            Json& entry = list.Push(PublicRecord(player));
            entry["lastActiveTime"] = player.lastActive;
            entry["score"] = row.Int(1);
        }
        answer["stats"] = std::move(list);
    });
}

void AddFriend(Call& call) {
    call.Db().Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {call.Me().id, OtherPlayer(call).id});
    // The new friend is already counted: the hundredth passes and the next is refused.
    Require(FriendsOf(call).size() <= kMostFriends);
}

void RemoveFriend(Call& call) {
    // The id is used as sent, without looking the player up; one who is not a friend matches no
    // row, and nothing happens.
    call.Db().Run("DELETE FROM friends WHERE player = ? AND friend = ?", {call.Me().id, call.form.Int("playerId")});
}

void BlockPlayer(Call& call) {
    call.Db().Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", {call.Me().id, OtherPlayer(call).id});
    // COUNT gives a row even for an empty list, so the result can be read without a test.
    const auto count = call.Db().FirstRow("SELECT COUNT(*) FROM blocks WHERE player = ?", {call.Me().id})->Int(0);
    Require(count <= kMostBlocked, Error::ChatBlacklistIsFull);
}

void BringNews(Call& call) {
    if (!NoteActive(call.Db(), call.MyId(), call.Now())) call.Me().ledger["lastActive"] = call.Now();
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
    // This makes the reward a single payment: "getSocialReward" is itself added to the list below,
    // and a second request for it ends here.
    if (ListHolds(me.profile["SocialActivity"], action)) return;
    if (action == "getSocialReward") {
        Require(ListHolds(me.profile["SocialActivity"], "joined") && me.ledger["hasJoinedSignedIn"].AsBool());
        Earn(me, Money::From(Option(call, "GameData")["socialActivationReward"]));
        me.profile["IsSocialActivated"] = true;
    }
    me.profile["SocialActivity"].Push(action);
}

}  // namespace Backend
