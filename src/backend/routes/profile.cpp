#include "backend/routes/profile.h"

#include <algorithm>
#include <cmath>

#include "backend/rules/clan.h"
#include "backend/rules/daily_tasks.h"
#include "backend/rules/holdings.h"
#include "backend/rules/loadouts.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/tournament.h"
#include "backend/rules/wallet.h"
#include "backend/server/well_formed_text.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kShortestNickname = 4;
constexpr int kLongestNickname = 20;
constexpr int kFactionCount = 2;
/// The catalogue's names of the sides, by the number that the client sends.
constexpr std::string_view kFactionNames[kFactionCount] = {"SDT", "MAF"};
/// Characters of a value that the client keeps in its profile.
constexpr std::size_t kLongestClientValue = 16'384;
constexpr int kLongestDeviceId = 64;  ///< Characters.

constexpr std::string_view kClientNumbers[] = {"LaunchesCount", "TutorialIndex", "ClanTutorial1",
                                               "ClanTutorial2", "ClanTutorial3", "ClanTutorial4",
                                               "ClanTutorial5", "LanguageIndex", "GameMode"};

/// A session's first save comes from an empty profile, and the first after a sign-in from another player's.
bool IsFromThisProfile(Call& call, const std::string& session) {
    Player& me = call.Me();
    return call.form.Text("lastTimestamp", "0") != "0" && me.ledger["profileSentTo"] == session &&
           me.profile["NickName"] == call.form.Text("nickName", "");
}

/// What the client keeps in its profile is small; a larger value is not kept, so that no player's card grows without end.
bool IsModest(const Json& value) {
    return value.Dump().size() <= kLongestClientValue;
}

void KeepClientValues(Json& profile, const Json& saved) {
    for (const std::string_view key : kClientNumbers) {
        if (saved[key].IsInt()) profile[key] = saved[key].AsInt();
    }
    if (saved["CompletedTutorials"].IsArray() && IsModest(saved["CompletedTutorials"]))
        profile["CompletedTutorials"] = saved["CompletedTutorials"];
    if (saved["Achievements"].IsObject() && IsModest(saved["Achievements"])) profile["Achievements"] = saved["Achievements"];
    const std::string& statisticsText = saved["OverallBattleStatisticsJson"].AsString();
    const auto statistics = statisticsText.size() <= kLongestClientValue ? Json::Parse(statisticsText) : std::nullopt;
    if (statistics && statistics->IsObject()) profile["OverallBattleStatistics"] = *statistics;
}

bool IsFitNickname(const std::string& nickname) {
    // Angle brackets would be read as markup, and the lists cut a name at "#".
    const auto isBanned = [](unsigned char c) { return c < ' ' || c == '<' || c == '>' || c == '#'; };
    const int length = TextLength(nickname);
    // Bytes that are not UTF-8 would be read as replacement characters, and so stored as a name that nobody chose.
    return IsUtf8(nickname) && length >= kShortestNickname && length <= kLongestNickname &&
           std::ranges::none_of(nickname, isBanned) && std::ranges::all_of(ToUtf32(nickname), IsShown);
}

}  // namespace

void SaveProfile(Call& call) {
    Player& me = call.Me();
    const std::string session = Sha512Hex(call.form.Text("token"));
    if (IsFromThisProfile(call, session)) KeepClientValues(me.profile, call.form.Document("data"));
    // The analytics device id comes once for each device; the first that reaches a profile is kept.
    if (const std::string deviceId = call.form.Text("deviceId", ""); !deviceId.empty() && !me.ledger.Contains("deviceId"))
        me.ledger["deviceId"] = Substring(deviceId, 0, kLongestDeviceId);
    me.ledger["profileSentTo"] = session;

    CatchUp(call);
    SettleFinishedWeek(call);
    UnlockSuccessors(call);
    RefreshClanInfo(call, true);
    me.profile["LastVisit"] = call.Now();
    Json sent = me.profile;
    if (sent.Contains("Zerez")) sent["Zerez"] = UnitsAsSent(call, me);
    call.answer["profile"] =
        Json::Object({{"playerId", me.id}, {"timestamp", call.Now() - kProtocolEpoch}, {"data", std::move(sent)}});
    // The prizes of a closed week are told once.
    me.profile.Erase("weeklyAwards");
    // The client reads the notices only from changes: the next answer tells them.
    if (me.profile["Notifications"].Size() > 0) me.ledger["noticesUntold"] = true;
}

void ChangeNickname(Call& call) {
    const std::string& nickname = call.form.Text("nick");
    Require(nickname == Trim(nickname) && IsFitNickname(nickname), Error::InvalidNickname);
    Player& me = call.Me();
    // Until a side is chosen the player is still on the first start's forms, where going back once to mend the name is
    // free; a player who never chooses one does not rename for nothing without end.
    const bool isRename = me.profile["NickEntered"].AsBool() && me.profile["NickName"] != nickname;
    const bool isFreeMend = !me.profile.Contains("BlocId") && !std::as_const(me.ledger)["nickMended"].AsBool();
    if (isRename && isFreeMend) {
        me.ledger["nickMended"] = true;
    } else if (isRename) {
        Pay(me, Money::From(Option(call, "GameData")["changeNickPrice"]));
    }
    me.profile["NickName"] = nickname;
    me.profile["NickEntered"] = true;
}

void SkipNickname(Call& call) {
    call.Me().profile["NickRejected"] = true;
}

void ChooseFaction(Call& call) {
    const int faction = call.form.Int("blocId");
    Require(faction >= 0 && faction < kFactionCount);
    Player& me = call.Me();
    const bool isFirstChoice = !me.profile.Contains("BlocId");
    me.profile["BlocId"] = faction;
    if (!isFirstChoice) return;
    // The side chosen at the first start fights first: its soldiers lead the sets.
    std::vector<int> order;
    for (const Json& id : me.profile["UnitsOrder"].Items()) order.push_back(id.AsInt());
    const std::string_view side = kFactionNames[static_cast<std::size_t>(faction)];
    std::ranges::stable_partition(order, [&](int id) { return CatalogueUnit(call, id)["blockId"].AsString() == side; });
    if (order.empty()) return;
    me.profile["UnitsOrder"] = Json::ArrayOf(order);
    me.profile["CurrentTank"] = order.front();
}

void ClaimDailyBonus(Call& call) {
    CatchUp(call);
    Player& me = call.Me();
    call.Report("DailyBonusIsObtained");
    if (me.profile["DailyBonusIsObtained"].AsBool()) return;
    Earn(me, Money::From(Option(call, "DailyBonus")[me.profile["DailyBonusIndex"].AsInt()]["price"]));
    me.profile["DailyBonusIsObtained"] = true;
}

void ClaimLevelAward(Call& call) {
    Player& me = call.Me();
    const int paidFor = me.profile["LastLevelUpAward"].AsInt(1);
    if (paidFor >= LevelOf(me)) return;
    const Json& rates = Option(call, "GameData");
    const float gold = rates["levelUpAwardCoeffGold"].AsFloat() * static_cast<float>(paidFor);
    Earn(me, {"Silver", rates["levelUpAwardCoeffSilver"].AsInt64() * paidFor});
    Earn(me, {"Gold", static_cast<std::int64_t>(std::ceil(gold))});
    me.profile["LastLevelUpAward"] = paidFor + 1;
}

void RateGame(Call& call) {
    const Json& reward = Option(call, "GameData")["rateGame"];
    if (call.FirstTime("rate") && reward["enabled"].AsBool()) Earn(call.Me(), Money::From(reward["price"]));
    call.Me().profile["IsGameRated"] = true;
}

void UpdateTask(Call& call) {
    CatchUp(call);
    Player& me = call.Me();
    Json& daily = me.profile["DailyTasks"];
    const std::string slot = std::to_string(call.form.Int("slot"));
    Require(daily["tasks"].Contains(slot));
    const Json task = daily["tasks"][slot];

    if (task["isRewardReceived"].AsBool()) {
        Pay(me, Money::From(task["reward"]["replaceFinishedPrice"]));
    } else if (task["progress"].AsInt() >= task["amount"].AsInt()) {
        for (const Json& price : task["reward"]["prices"].Items()) EarnReward(me, Money::From(price));
        daily["tasks"][slot]["isRewardReceived"] = true;
        return;
    } else if (daily["freeReplaces"].AsInt() > 0) {
        daily["freeReplaces"] = daily["freeReplaces"].AsInt() - 1;
    } else {
        Pay(me, Money::From(task["reward"]["replaceActivePrice"]));
    }
    DealTask(call, slot);
}

}  // namespace Backend
