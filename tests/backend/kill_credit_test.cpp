// Who is paid for a kill, tried as hostile players tried it in a shared room: a player who only claims hits, and a victim who
// names somebody else as his killer, take no kill from the player who made it.
#include <fmt/format.h>

#include "support/backend_watched_battles.h"

namespace Backend {
namespace {

constexpr int kBotsInTheRoom = 9;
constexpr std::int32_t kUnitTakesDamage = 1501;

std::string Figures(const Pay& pay) {
    return fmt::format("{} silver, {} experience, {} rating", pay.silver, pay.experience, pay.rating);
}

class KillCredit : public WatchedBattles {
protected:
    /// The client that runs `victim` tells the room of the damage that it took from `attacker`, as the game does for each hit.
    void Damaged(const RoomPeer& from, int victim, int attacker) { Raise(from, 1, Killed(victim, attacker, kUnitTakesDamage)); }

    /// The host as the master with his bots, another player and the client, each in his battle of the master's room.
    struct RoomOfThree {
        RoomPeer master;
        RoomPeer other;
        RoomPeer mine;
        std::string battles[3];
    };
    RoomOfThree EnterWithBots(TestClient& other) {
        RoomOfThree room{.master = Enter(host)};
        room.other = Enter(other, room.master.room);
        room.mine = Enter(client, room.master.room);
        for (int bot = 0; bot < kBotsInTheRoom; ++bot) SpawnBot(room.master);
        room.battles[0] = Start(host, room.master);
        room.battles[1] = Start(other, room.other);
        room.battles[2] = Start(client, room.mine);
        return room;
    }

    TestClient host{server};
    TestClient second{server};
};

TEST_F(KillCredit, APlayerWhoOnlyClaimsHitsIsPaidNoKillThatTheMasterSawAnotherMake) {
    // An honest master and an honest player fight the master's bots for 70 s, and one of them kills a bot every six seconds;
    // the master's client tells the room of the damage that each blow did, as the game does. Beside them a player does
    // nothing but tell the room, each second and after their blows, that his shot hit every bot, also those that the bots kill
    // between, and reports their kills, a victory and damage at the cap. He was paid all 11 kills, 4,370 silver and 42 rating,
    // more than the master who fought.
    TestClient honest(server);
    const auto [master, fighter, rider, ids] = EnterWithBots(honest);
    Json::ItemList fought[2];
    for (int second = 1; second <= 70; ++second) {
        now += 1;
        const bool isKill = second % 6 == 0;
        const bool isFighters = second % 12 == 0;
        const RoomPeer& killer = isFighters ? fighter : master;
        const int bot = kFirstBot + (second / 6) % kBotsInTheRoom;
        if (isKill && isFighters) Hit(fighter, bot);
        if (isKill) Damaged(master, bot, killer.actor);
        for (int each = 0; each < kBotsInTheRoom; ++each) Hit(rider, kFirstBot + each);
        if (second % 6 == 3) {
            // Between their kills the bots kill each other, and the master's client tells of the shots that did it.
            const int victim = kFirstBot + (second / 6 + 4) % kBotsInTheRoom;
            const int shooter = kFirstBot + (second / 6 + 5) % kBotsInTheRoom;
            Damaged(master, victim, shooter);
            Kill(master, victim, shooter);
            SpawnBot(master);
        }
        if (!isKill) continue;
        Kill(master, bot, killer.actor);
        SpawnBot(master);
        fought[isFighters ? 1 : 0].push_back(kClaimedKill);
    }
    EndOwnBattle(master);
    Json::ItemList claimed(11, kClaimedKill);
    claimed.insert(claimed.end(), 100, Deed(2, 10'000));
    const Pay paidRider = Pay::Of(End(client, ids[2], kClaimedVictory, std::move(claimed), 70));
    const Pay paidMaster = Pay::Of(End(host, ids[0], kClaimedVictory, std::move(fought[0]), 70));
    const Pay paidFighter = Pay::Of(End(honest, ids[1], kClaimedVictory, std::move(fought[1]), 70));
    fmt::print("the rider takes {}, the master who fought {}, the player beside him {}\n", Figures(paidRider),
               Figures(paidMaster), Figures(paidFighter));
    EXPECT_EQ(paidRider.rating, 20) << "the victory of his side, and no kill";
    EXPECT_EQ(paidMaster.rating, 20 + 2 * 6);
    EXPECT_EQ(paidFighter.rating, 20 + 2 * 5);
}

TEST_F(KillCredit, AClaimerIsPaidNoKillThatTheVictimsSideDidNotSeeHimMake) {
    // The master's bots kill a player's soldier every six seconds for 70 s, his client telling of the shots that did it, and
    // in between the master kills a bot, now telling of his own shot and now not, as a client may. Beside them a player says
    // each second that he hit every unit, and claims their kills: he was paid all 23, the soldier's deaths and the bots'
    // alike.
    TestClient honest(server);
    const auto [master, soldier, claimer, ids] = EnterWithBots(honest);
    int mastersKills = 0;
    for (int second = 1; second <= 70; ++second) {
        now += 1;
        for (int each = 0; each < kBotsInTheRoom; ++each) Hit(claimer, kFirstBot + each);
        Hit(claimer, soldier.actor);
        Hit(claimer, master.actor);
        const int bot = kFirstBot + (second / 6) % kBotsInTheRoom;
        if (second % 6 == 0) {
            Damaged(soldier, soldier.actor, bot);
            Kill(soldier, soldier.actor, bot);
        } else if (second % 6 == 3) {
            if (second % 12 == 3) Damaged(master, bot, master.actor);
            Kill(master, bot, master.actor);
            SpawnBot(master);
            ++mastersKills;
        }
    }
    EndOwnBattle(master);
    const Pay paidClaimer = Pay::Of(End(client, ids[2], kClaimedVictory, Json::ItemList(23, kClaimedKill), 70));
    const Pay paidMaster = Pay::Of(End(host, ids[0], kClaimedVictory, Json::ItemList(mastersKills, kClaimedKill), 70));
    fmt::print("the claimer takes {}, the master {}\n", Figures(paidClaimer), Figures(paidMaster));
    EXPECT_EQ(paidClaimer.rating, 20) << "the victory of his side, and no kill";
    EXPECT_EQ(paidMaster.rating, 20 + 2 * mastersKills) << "his word stands for his own kills of his bots";
}

TEST_F(KillCredit, AVictimWhoNamesAnotherKillerTakesNoKillFromThePlayerWhoseHitsKilledHim) {
    // The honest player kills the cheater's soldier six times in 40 s. The cheater's client names the honest player, as an
    // honest client does, or his second account, which has fired at him in that life too, or nobody, or himself. The honest
    // player was paid 1,036 silver under an honest victim, 436 under the others, and the second account 1,036.
    enum class Named { Killer, SecondThatFires, Second, Nobody, Himself };
    const auto battle = [&](Named named) {
        const RoomPeer honest = Enter(host);
        const RoomPeer cheat = Enter(client, honest.room);
        const RoomPeer accomplice = Enter(second, honest.room);
        const std::string ids[] = {Start(host, honest), Start(client, cheat), Start(second, accomplice)};
        for (int life = 0; life < 6; ++life) {
            now += 1;
            if (named == Named::SecondThatFires) Hit(accomplice, cheat.actor);
            now += 5;
            Hit(honest, cheat.actor);
            const int killer = named == Named::Killer                                      ? honest.actor
                               : named == Named::Second || named == Named::SecondThatFires ? accomplice.actor
                               : named == Named::Nobody                                    ? -1
                                                                                           : cheat.actor;
            Kill(cheat, cheat.actor, killer);
        }
        now += 4;
        EndOwnBattle(honest);
        Json::ItemList deeds(6, kClaimedKill);
        deeds.insert(deeds.end(), 6, Deed(2, 100));
        const Pay killer = Pay::Of(End(host, ids[0], kClaimedDefeat, deeds, 40));
        const Pay paidNamed = Pay::Of(End(second, ids[2], kClaimedDefeat, deeds, 40));
        for (const RoomPeer& each : {honest, cheat, accomplice}) Leave(each);
        return std::pair(killer, paidNamed);
    };
    const Pay underHonest = battle(Named::Killer).first;
    EXPECT_EQ(underHonest.rating, 3 + 2 * 6);
    const struct {
        Named named;
        const char* lie;
    } cases[] = {
        {Named::SecondThatFires, "his second account, which has fired at him"},
        {Named::Second, "his second account"},
        {Named::Nobody, "nobody"},
        {Named::Himself, "himself"},
    };
    for (const auto& [named, lie] : cases) {
        const auto [killer, accomplice] = battle(named);
        fmt::print("named {}, the killer earns {}, and {} under an honest victim; the second account takes {}\n", lie,
                   Figures(killer), Figures(underHonest), Figures(accomplice));
        EXPECT_EQ(killer.silver, underHonest.silver) << lie;
        EXPECT_EQ(killer.rating, underHonest.rating) << lie;
        EXPECT_EQ(accomplice.rating, 3) << lie << ": a defeat and his hits, and no kill";
    }
}

/// A victim who dies seven times, each a second after the honest player hit him, and whose game names `named` each time.
class SevenDeaths : public KillCredit {
protected:
    enum class Named { Killer, Nobody, Bot, Himself };
    static constexpr int kLives = 7;

    /// What the honest player is paid. Before the seven, the victim's game has told of a bot's damage in a life that the bot
    /// ended, or of nothing; in the seven it tells of the honest player's damage only where it names him.
    Pay Battle(Named named, bool toldOfBot) {
        const RoomPeer honest = Enter(host);
        const RoomPeer cheat = Enter(client, honest.room);
        SpawnBot(honest);
        const std::string battle = Start(host, honest);
        Start(client, cheat);
        now += 1;
        if (toldOfBot) Damaged(cheat, cheat.actor, kFirstBot);
        now += 1;
        if (toldOfBot) Kill(cheat, cheat.actor, kFirstBot);
        const int killer = named == Named::Killer   ? honest.actor
                           : named == Named::Bot    ? kFirstBot
                           : named == Named::Nobody ? -1
                                                    : cheat.actor;
        for (int life = 0; life < kLives; ++life) {
            now += 5;
            Hit(honest, cheat.actor);
            if (named == Named::Killer) Damaged(cheat, cheat.actor, honest.actor);
            now += 1;
            Kill(cheat, cheat.actor, killer);
        }
        now += 4;
        EndOwnBattle(honest);
        Json::ItemList deeds(kLives, kClaimedKill);
        deeds.insert(deeds.end(), kLives, Deed(2, 100));
        const Pay paid = Pay::Of(End(host, battle, kClaimedDefeat, deeds, 48));
        for (const RoomPeer& each : {honest, cheat}) Leave(each);
        return paid;
    }
};

TEST_F(SevenDeaths, AVictimWhoseGameToldOfDamageInAnEarlierLifeTakesNoKillFromThePlayerWhoHitHim) {
    // The cheater's game never tells of the honest player's damage, and names nobody, a bot or himself. Once it had told of
    // any damage in the room, the honest player was paid none of the seven kills: 512 silver where an honest victim leaves
    // him 1,212.
    const Pay underHonest = Battle(Named::Killer, true);
    EXPECT_EQ(underHonest.rating, 3 + 2 * kLives);
    const struct {
        Named named;
        const char* lie;
    } lies[] = {{Named::Nobody, "nobody"}, {Named::Bot, "a bot"}, {Named::Himself, "himself"}};
    for (const auto& [named, lie] : lies) {
        for (const bool toldOfBot : {true, false}) {
            const Pay killer = Battle(named, toldOfBot);
            const char* before = toldOfBot ? "after telling of a bot's damage" : "having told of no damage";
            fmt::print("named {} {}, the killer earns {}, and {} under an honest victim\n", lie, before, Figures(killer),
                       Figures(underHonest));
            EXPECT_EQ(killer.silver, underHonest.silver) << lie << ", " << before;
            EXPECT_EQ(killer.rating, underHonest.rating) << lie << ", " << before;
        }
    }
}

}  // namespace
}  // namespace Backend
