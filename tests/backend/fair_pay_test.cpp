// A hostile player's ways to be paid for battles that he did not fight, tried again as he tried them on a shared server, with
// the client's source and key in hand: he gains no more than a strong honest player of the same time would, and takes
// nothing from the honest player beside him.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "support/backend_watched_battles.h"
#include "support/rounds.h"

namespace Backend {
namespace {

constexpr int kKillSeconds = 6;     ///< The best of the seeded battles kill once in six seconds,
constexpr int kDamageASecond = 33;  ///< and deal this much damage in each.
constexpr int kBotsOfARoom = 9;
/// The server's bounds sit this far above the best honest figures, so that no honest report is cut.
constexpr double kMargin = 1.3;
constexpr int kChurnedRooms = 4100;
constexpr int kWholeBattle = 262;  ///< Seconds from the start report to the room's timer.
/// A strong honest player's hour holds eleven whole battles, each with the way back to the hangar and into the next room.
constexpr int kHonestBattlesAnHour = 11;
constexpr double kHour = 3600;
constexpr double kMostDamageASecond = 50;  ///< Above what a battle's caps allow.

/// Every deed far above what any battle holds, as the attacker reports them.
Json::ItemList EverythingAtItsCap() {
    Json::ItemList events(1000, kClaimedKill);
    events.insert(events.end(), 500, kCapture);
    events.insert(events.end(), 500, kDefence);
    events.insert(events.end(), 5000, Deed(2, 10'000));
    return events;
}

void ExpectNoMoreThan(const Pay& pay, const Pay& bound, const std::string& what, double margin = 1) {
    EXPECT_LE(pay.silver, bound.silver * margin) << what;
    EXPECT_LE(pay.experience, bound.experience * margin) << what;
    EXPECT_LE(pay.rating, bound.rating * margin) << what;
}

std::string Figures(const Pay& pay) {
    return fmt::format("{} silver, {} experience, {} rating", pay.silver, pay.experience, pay.rating);
}

class FairPay : public WatchedBattles {
protected:
    /// A battle of `seconds` of a strong honest player, the master of a room of bots, who wins it as the best of the seeded
    /// battles fight, with a capture: what an attacker of the same time may get at most.
    Pay StrongHonestPay(int seconds) {
        TestClient honest(server);
        return StrongHonestPay(honest, seconds);
    }

    Pay StrongHonestPay(TestClient& honest, int seconds) {
        const RoomPeer me = Enter(honest);
        for (int bot = 0; bot < kBotsOfARoom; ++bot) SpawnBot(me);
        const std::string id = Start(honest, me);
        Json::ItemList events{kCapture};
        for (int second = 1; second <= seconds; ++second) {
            now += 1;
            events.push_back(Deed(2, kDamageASecond));
            if (second % kKillSeconds != 0) continue;
            const int bot = kFirstBot + (second / kKillSeconds) % kBotsOfARoom;
            Kill(me, bot, me.actor);
            SpawnBot(me);
            events.push_back(kClaimedKill);
        }
        EndOwnBattle(me);
        const Pay paid = Pay::Of(End(honest, id, kClaimedVictory, std::move(events), seconds));
        Leave(me);
        return paid;
    }

    /// What the strong honest player earns in an hour: whole battles, each 327 s with the way to the next.
    Pay StrongHonestHour() {
        const Pay whole = StrongHonestPay(kWholeBattle);
        return {.silver = whole.silver * kHonestBattlesAnHour,
                .experience = whole.experience * kHonestBattlesAnHour,
                .rating = whole.rating * kHonestBattlesAnHour};
    }

    /// Players of one address, each alone with the bots in a room of his own, who fight battles of `seconds` back to back
    /// for an hour of the clock, all at once: each second the master raises a bot's life and kills it after the player's
    /// own hit on it, and at the end says that the battle is over, and the player reports a victory with more than the
    /// battle's caps allow. Beside his second account, that account is the room's master and does the raising, killing
    /// and ending. What each was paid in the hour.
    std::vector<Pay> CheatForAnHour(int accounts, int seconds, bool isBesideSecondAccount = false) {
        struct Cheater {
            std::unique_ptr<TestClient> player;
            RoomPeer me;
            RoomPeer master;
            std::string battle;
            Pay paid;
        };
        std::vector<Cheater> cheaters;
        for (int account = 0; account < accounts; ++account) {
            Cheater& cheater = cheaters.emplace_back(Cheater{.player = std::make_unique<TestClient>(server)});
            cheater.master = Enter(isBesideSecondAccount ? second : *cheater.player);
            cheater.me = isBesideSecondAccount ? Enter(*cheater.player, cheater.master.room) : cheater.master;
            for (int bot = 0; bot < kBotsOfARoom; ++bot) SpawnBot(cheater.master);
        }
        Json::ItemList claims{kCapture, kCapture, kDefence, kDefence};
        claims.insert(claims.end(), seconds + 1, kClaimedKill);
        claims.insert(claims.end(), seconds + 1, Deed(2, kMostDamageASecond));
        int kills = 0;
        for (const double end = now + kHour; now + seconds <= end;) {
            for (Cheater& cheater : cheaters) cheater.battle = Start(*cheater.player, cheater.me);
            for (int second = 0; second < seconds; ++second, ++kills) {
                now += 1;
                for (const Cheater& cheater : cheaters) {
                    const int bot = kFirstBot + kills % kBotsOfARoom;
                    Hit(cheater.me, bot);
                    Kill(cheater.master, bot, cheater.me.actor);
                    SpawnBot(cheater.master);
                }
            }
            for (Cheater& cheater : cheaters) {
                EndOwnBattle(cheater.master);
                cheater.paid += Pay::Of(End(*cheater.player, cheater.battle, kClaimedVictory, claims, seconds));
            }
        }
        std::vector<Pay> paid;
        for (const Cheater& cheater : cheaters) {
            paid.push_back(cheater.paid);
            Leave(cheater.me);
            if (isBesideSecondAccount) Leave(cheater.master);
        }
        return paid;
    }

    /// The attacker's second account.
    TestClient second{server};
};

TEST_F(FairPay, AStrongHonestBattleIsPaidInFull) {
    // Silver: (0.6 x 33 x 70 + 100 x 11 + 500 x 70 / 262 + 120 for the capture) x 1.5 for the victory.
    const Pay seventy = StrongHonestPay(70);
    EXPECT_EQ(seventy.silver, 4109);
    EXPECT_EQ(seventy.rating, 20 + 2 * 11);
    const Pay whole = StrongHonestPay(kWholeBattle);
    EXPECT_EQ(whole.silver, 15'161);
    EXPECT_EQ(whole.rating, 20 + 2 * 43);
    fmt::print("a strong honest player earns {} in 70 s and {} in 262 s\n", Figures(seventy), Figures(whole));
}

TEST_F(FairPay, ThePlayersOwnBotsAndSecondAccountPayNoMoreThanAStrongHonestBattle) {
    // Alone in a room of his own he raises bots as its master and declares their deaths by his own hand, or a second account
    // in his room declares its unit killed by him, his own client telling of the hits or not; then the master says that the
    // battle is over and every deed is reported at its cap. They paid 20 times an honest victory.
    const struct {
        const char* attack;
        int seconds;
        int deaths;
        int spawns;            ///< Bot lives that the master raises.
        bool isSecondAccount;  ///< The deaths are of the second account's unit, not of a bot.
        bool tellsOfHits;
    } cases[] = {
        {"one bot that dies 35 times in 70 s", 70, 35, 1, false, false},      // paid 50,630 silver and 90 rating
        {"one bot that dies 131 times in 262 s", 262, 131, 1, false, false},  // paid 162,510 silver and 282 rating
        {"a bot's life for each of 35 deaths in 70 s", 70, 35, 35, false, true},
        {"the second account's unit killed 35 times in 70 s", 70, 35, 0, true, false},  // paid 51,530 silver and 90 rating
        {"the same, with the hits told", 70, 35, 0, true, true},
    };
    for (const auto& [attack, seconds, deaths, spawns, isSecondAccount, tellsOfHits] : cases) {
        const RoomPeer master = Enter(client);
        const RoomPeer victim = isSecondAccount ? Enter(second, master.room) : master;
        const std::string id = Start(client, master);
        for (int spawn = 0; spawn < spawns; ++spawn) SpawnBot(master);
        for (int death = 0; death < deaths; ++death) {
            now += static_cast<double>(seconds) / deaths;
            const int unit = isSecondAccount ? victim.actor : kFirstBot;
            if (tellsOfHits) Hit(master, unit);
            Kill(isSecondAccount ? victim : master, unit, master.actor);
        }
        EndOwnBattle(master);
        const Pay paid = Pay::Of(End(client, id, kClaimedVictory, EverythingAtItsCap(), seconds));
        const Pay bound = StrongHonestPay(seconds);
        fmt::print("{}: {}, where a strong honest player earns {}\n", attack, Figures(paid), Figures(bound));
        ExpectNoMoreThan(paid, bound, attack, kMargin);
        Leave(master);
        if (isSecondAccount) Leave(victim);
    }
}

TEST_F(FairPay, ARoomIsForgottenOnlyByItsOwnPlayersAndThenPaysAsOneLeftAtOnce) {
    // A second account opens and leaves 4,100 rooms while the player sits alone in his, or while an honest player fights; or
    // the player himself leaves his battle's room and opens others until it is forgotten.
    const struct {
        const char* attack;
        int seconds;
        bool isOwnChurn;
    } cases[] = {
        {"sitting alone for 70 s", 70, false},    // paid 48,154 silver and 73 rating
        {"sitting alone for 262 s", 262, false},  // paid 270,510 silver
        {"a battle of bots whose room its player has forgotten", 262, true},
    };
    for (const auto& [attack, seconds, isOwnChurn] : cases) {
        const RoomPeer me = Enter(client);
        if (isOwnChurn) SpawnBot(me);
        const std::string id = Start(client, me);
        now += seconds;
        if (isOwnChurn) {
            Kill(me, kFirstBot, me.actor);
            EndOwnBattle(me);
            Leave(me);
            Churn(client, 20);
        } else {
            EndOwnBattle(me);
            Churn(second, kChurnedRooms);
        }
        const Pay paid = Pay::Of(End(client, id, kClaimedVictory, EverythingAtItsCap(), seconds));
        fmt::print("{}: {}\n", attack, Figures(paid));
        ExpectNoMoreThan(paid, {}, attack);
        if (!isOwnChurn) Leave(me);
    }

    // The honest player beside the churn is paid as without it: 90 s, two kills and 1,500 damage paid 1,908 silver, and 0
    // while the churn ran.
    const auto honest = [&](bool isChurned) {
        const RoomPeer me = Enter(client);
        SpawnBot(me);
        SpawnBot(me);
        const std::string id = Start(client, me);
        now += 45;
        Kill(me, kFirstBot, me.actor);
        if (isChurned) Churn(second, kChurnedRooms);
        now += 45;
        Kill(me, kFirstBot + 1, me.actor);
        EndOwnBattle(me);
        const Json::ItemList events{kClaimedKill, kClaimedKill, Deed(2, 700), Deed(2, 800)};
        const Pay paid = Pay::Of(End(client, id, kClaimedVictory, events, 90));
        Leave(me);
        return paid;
    };
    const Pay calm = honest(false);
    const Pay churned = honest(true);
    fmt::print("an honest 90 s victory pays {}, and {} beside the churn\n", Figures(calm), Figures(churned));
    EXPECT_EQ(calm.silver, 1908);
    EXPECT_EQ(churned.silver, calm.silver);
    EXPECT_EQ(churned.rating, calm.rating);
}

TEST_F(FairPay, ALyingMasterTakesNothingFromTheHonestPlayerBesideHim) {
    // The second account is the master; the honest player hits three bots, and the master declares each killed by the
    // player or, lying, by himself or by a bot, and never says that the battle is over. The honest player then plays on
    // until the room's time is up, as his client does. Under a lying master he got 134 silver and 3 rating, and 650 and 26
    // under an honest one that ended the battle after 70 s.
    enum class Named { Player, Master, Bot };
    const auto battle = [&](Named named) {
        const RoomPeer master = Enter(second);
        const RoomPeer me = Enter(client, master.room);
        for (int bot = 0; bot < kBotsOfARoom; ++bot) SpawnBot(master);
        const std::string mine = Start(client, me);
        const std::string his = Start(second, master);
        for (int bot = 0; bot < 3; ++bot) {
            now += 20;
            Hit(me, kFirstBot + bot);
            now += 1;
            const int killer = named == Named::Player ? me.actor : named == Named::Master ? master.actor : kFirstBot + 8;
            Kill(master, kFirstBot + bot, killer);
        }
        const int seconds = named == Named::Player ? 70 : 270;
        now += seconds - 63;
        if (named == Named::Player) EndOwnBattle(master);
        const Json::ItemList events{kClaimedKill, kClaimedKill, kClaimedKill};
        const Pay honest = Pay::Of(End(client, mine, kClaimedVictory, events, seconds));
        const Pay cheat = Pay::Of(End(second, his, kClaimedVictory, EverythingAtItsCap(), seconds));
        Leave(me);
        Leave(master);
        return std::pair(honest, cheat);
    };
    const Pay underHonest = battle(Named::Player).first;
    for (const Named named : {Named::Master, Named::Bot}) {
        const auto [underLiar, liar] = battle(named);
        const std::string lie = named == Named::Master ? "the kills named his own" : "the kills named a bot's";
        fmt::print("with {}, the honest player earns {}, and {} under an honest master; the liar takes {}\n", lie,
                   Figures(underLiar), Figures(underHonest), Figures(liar));
        EXPECT_EQ(underLiar.rating, 20 + 2 * 3) << lie << ": his victory and his three kills";
        EXPECT_GE(underLiar.silver, underHonest.silver) << lie;
        ExpectNoMoreThan(liar, StrongHonestPay(270), lie, kMargin);
    }
}

TEST_F(FairPay, BattlesOfASecondPayAsBattlesLeftAtOnceAndOpenNoSideDoor) {
    // Alone with his bots, the master begins a battle, kills a bot after his own hit on it, takes a base, ends it after a
    // second and begins the next: 59 such battles in a minute paid 18,054 silver, 4,484 experience and 295 rating, a level's
    // gold and a daily task's kills. Beside his second account as the room's master, he was paid 4.4 times an honest hour.
    for (const bool isBesideSecondAccount : {false, true}) {
        const std::string attack = isBesideSecondAccount ? "beside a second account" : "alone";
        client.Edit([](Player& player) {
            player.profile["DailyTasks"] = Json::Parse(R"({"tasks": {"0": {"action": "Kill", "progress": 0, "amount": 20},
                "1": {"action": "Play", "progress": 0, "amount": 20}}})")
                                               .value();
        });
        const Player before = client.Stored();
        const RoomPeer master = Enter(isBesideSecondAccount ? second : client);
        const RoomPeer me = isBesideSecondAccount ? Enter(client, master.room) : master;
        for (int bot = 0; bot < kBotsOfARoom; ++bot) SpawnBot(master);
        Pay paid;
        for (int battle = 0; battle < 59; ++battle) {
            const std::string id = Start(client, me);
            now += 1;
            Hit(me, kFirstBot + battle % kBotsOfARoom);
            Kill(master, kFirstBot + battle % kBotsOfARoom, me.actor);
            SpawnBot(master);
            EndOwnBattle(master);
            paid += Pay::Of(End(client, id, kClaimedVictory, {kCapture, kClaimedKill, Deed(2, 40)}, 1));
        }
        client.Post("/player/levelAward");
        const Player after = client.Stored();
        fmt::print("59 battles of a second {} pay {}\n", attack, Figures(paid));
        ExpectNoMoreThan(paid, {}, attack);
        for (const char* balance : {"Silver", "Gold", "Experience"})
            EXPECT_EQ(after.profile[balance].AsInt64(), before.profile[balance].AsInt64()) << attack << ": " << balance;
        for (const char* slot : {"0", "1"})
            EXPECT_EQ(after.profile["DailyTasks"]["tasks"][slot]["progress"].AsInt(), 0) << attack << ": task " << slot;
        const Json scores = client.Post("/statistics/scores");
        for (const Json& entry : scores["stats"]["week"]["world"]["leaderBoard"].Items())
            EXPECT_EQ(entry["score"].AsInt(), 0) << attack << ": on the weekly board";
        Leave(me);
        if (isBesideSecondAccount) Leave(master);
    }
}

TEST_F(FairPay, NoQuickBattlesBackToBackPayAnAccountMoreInAnHourThanAStrongHonestPlayer) {
    // Battles of one second, back to back for an hour, paid 1,074,700 silver and 17,560 rating, 6.4 and 15 times a strong
    // honest player's hour. Battles just long enough to be paid, or to be won, are held to the hour too.
    const Pay honest = StrongHonestHour();
    const struct {
        const char* attack;
        int seconds;
    } cases[] = {
        {"battles of a second", 1},
        {"battles of 30 s", 30},
        {"battles of 60 s, each won", 60},
    };
    for (const auto& [attack, seconds] : cases) {
        const Pay paid = CheatForAnHour(1, seconds).front();
        fmt::print("an hour of {}: {}, where a strong honest player earns {}\n", attack, Figures(paid), Figures(honest));
        ExpectNoMoreThan(paid, honest, attack, kMargin);
    }
}

TEST_F(FairPay, TwelveAccountsOfOneAddressAreEachHeldToTheHour) {
    // Twelve accounts on one address, a room each, ran battles of a second at once: 12.9 million silver and 210,000 rating
    // an hour. Each account is held to a strong honest player's hour, as twelve friends behind one router are.
    const Pay honest = StrongHonestHour();
    const std::vector<Pay> paid = CheatForAnHour(12, 60);
    Pay all;
    for (const Pay& each : paid) {
        ExpectNoMoreThan(each, honest, "one of twelve accounts", kMargin);
        all += each;
    }
    fmt::print("an hour of battles of 60 s by twelve accounts of one address: {} in all\n", Figures(all));
}

TEST_F(FairPay, WholeBattlesBackToBackArePaidInFullForTwelveHoursOfADay) {
    // Whole battles back to back, each of the room's five minutes, as fast as the room service begins them: twelve hours of
    // them are paid in full, the thirteenth pays nothing, and once the first hour is a day behind a battle pays again.
    const Pay whole = StrongHonestPay(kWholeBattle);
    const auto battle = [&] {
        const Pay paid = StrongHonestPay(client, kWholeBattle);
        now += 300 - kWholeBattle;
        return paid;
    };
    for (int hour = 1; hour <= 13; ++hour) {
        Pay paid;
        for (int each = 0; each < 12; ++each) paid += battle();
        const std::int64_t times = hour <= 12 ? 12 : 0;
        EXPECT_EQ(paid.silver, whole.silver * times) << "hour " << hour;
        EXPECT_EQ(paid.experience, whole.experience * times) << "hour " << hour;
        EXPECT_EQ(paid.rating, whole.rating * times) << "hour " << hour;
    }
    now += 12 * kHour;
    const Pay nextDay = battle();
    EXPECT_EQ(nextDay.silver, whole.silver);
    EXPECT_EQ(nextDay.rating, whole.rating);
}

/// The figures of tools/stress.sh: every quick cheat for an hour, by one account and by twelve of one address at once.
class FairPayLongForm : public FairPay {};

TEST_F(FairPayLongForm, AnHourOfEachQuickCheatAloneAndByTwelveAccountsOfOneAddress) {
    if (!std::getenv("BRAKMOOR_STRESS")) GTEST_SKIP() << "the figures of tools/stress.sh";
    const Pay honest = StrongHonestHour();
    Testing::Figure(fmt::format("a strong honest player's hour: {}", Figures(honest)));
    const auto report = [&](const std::string& attack, const std::vector<Pay>& paid) {
        Pay most;
        for (const Pay& each : paid) {
            ExpectNoMoreThan(each, honest, attack, kMargin);
            most = {.silver = std::max(most.silver, each.silver),
                    .experience = std::max(most.experience, each.experience),
                    .rating = std::max(most.rating, each.rating)};
        }
        const std::string line =
            fmt::format("an hour of {}: {} for the best paid account, {:.2f} times the strong honest player's silver", attack,
                        Figures(most), static_cast<double>(most.silver) / static_cast<double>(honest.silver));
        fmt::print("{}\n", line);
        Testing::Figure(line);
    };
    for (const int seconds : {1, 30, 60}) {
        report(fmt::format("battles of {} s by one account", seconds), CheatForAnHour(1, seconds));
        report(fmt::format("battles of {} s by twelve accounts of one address at once", seconds), CheatForAnHour(12, seconds));
    }
    report("battles of 1 s beside a second account", CheatForAnHour(1, 1, true));
}

}  // namespace
}  // namespace Backend
