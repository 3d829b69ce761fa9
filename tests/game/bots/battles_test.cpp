/*
 * Plays whole battles between bots and judges them by what happened. Observers hook into the frame
 * loop and the damage and kill events, gather figures while the battle runs, and are read after it
 * ends. An observer is created after the battle is entered and must not outlive its playthrough,
 * to which it keeps references. Seeds make a battle repeatable, and Rounds chooses between a small
 * count for the ordinary run and a larger one for the long run.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/battle/teams/score_counter.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/foundation/events/dispatcher.h"
#include "runner/autopilot.h"
#include "runner/firing_range.h"
#include "support/game_fixture.h"
#include "support/rounds.h"

namespace Orv {
namespace {

/// Watches the bots of a running battle.
class Referee final : public Object {
public:
    /// What one bot has done over all its lives.
    struct Record {
        // The body of the bot's current life. A different handle under the same id is how a
        // respawn is noticed.
        Handle<IUnitBehaviour> unit;
        Vec3 spawn{0};
        // Where the bot last made progress, not where it was a frame ago, so slow creeping adds up
        // until it passes a metre.
        Vec3 lastPlace{0};
        float lastProgress = 0;
        float farthest = 0;
        float longestStuck = 0;
        Vec3 stuckAt{0};
        int shots = 0;
    };

    explicit Referee(Testing::Playthrough& play) : m_battle(play.Get<IBattleController>()) {
        play.beforeFrame.Subscribe(*this, [this] { Watch(); });
        Dispatcher::Subscribe(EventId::UnitTakesDamage, *this,
                              [this](const ShellHitEvent& damage) { Judge(damage.hit.value()); });
    }

    std::map<int, Record> bots;
    int hits = 0;
    int hitsThroughWalls = 0;

private:
    // Follows the living bots each frame, then remembers where all living units have their eyes on
    // every second frame.
    void Watch() {
        for (const auto& [id, unit] : m_battle.Units()) {
            auto* bot = dynamic_cast<SoldierBotController*>(unit.Get());
            if (bot && !bot->IsDead()) Watch(*bot, bots[id]);
        }
        if (Time::Frame() % 2 != 0) return;
        for (const auto& [id, unit] : m_battle.Units()) {
            // Ten slots used in turn on even frames cover the last twenty frames: frame 24 writes
            // slot 12 % 10 = 2. A dead unit is not written, so its last eyes stay available for a
            // hit that is reported after its death.
            if (unit && !unit->IsDead()) m_eyes[id][Time::Frame() / 2 % kRemembered] = Testing::EyesOf(*unit);
        }
    }

    void Watch(SoldierBotController& bot, Record& record) {
        const Vec3 place = bot.Transform().Position();
        // On a new life the spawn place and the progress clock start afresh, while shots, farthest
        // and longestStuck carry on over all lives.
        const bool isNew = record.unit != Handle<IUnitBehaviour>(bot);
        if (isNew) {
            record.unit = bot;
            record.spawn = place;
            // The subscription holds a reference to the record past this call. That works because
            // a std::map does not move its elements when others are added.
            bot.UnitContext()->MessageBroker().Subscribe<WeaponFiredSignal>(*this, [&record](const auto&) { ++record.shots; });
        }
        // A bot that has arrived or is firing stands still on purpose, so that counts as progress
        // too. What is left is a bot that wants to move and has stayed within a metre.
        if (isNew || bot.MoveEnded() || bot.IsFiring() || Distance(place, record.lastPlace) > 1) {
            record.lastPlace = place;
            record.lastProgress = Time::Now();
        }
        record.farthest = std::max(record.farthest, Distance(place, record.spawn));
        if (Time::Now() - record.lastProgress > record.longestStuck) {
            record.longestStuck = Time::Now() - record.lastProgress;
            record.stuckAt = place;
        }
    }

    /// Hits are reported in batches, a little late, so a line that was free in the last moments counts.
    void Judge(const ShellHitInfo& hit) {
        // Hits by anyone but a watched bot are ignored, as are hits that did no damage.
        if (!bots.contains(hit.attackerId) || hit.damage <= 0) return;
        // Devices that a bot has laid strike from where they stand, not from the bot's eyes.
        const ShellType fromHand[] = {ShellType::Usual, ShellType::Pistol, ShellType::Knife};
        if (std::ranges::find(fromHand, hit.shellType) == std::end(fromHand)) return;
        const auto isFree = [](Vec3 from, Vec3 to) {
            return !System<Physics>().Linecast(from, to, LayerMask::Of({"Default"}), Triggers::Ignore);
        };
        bool wasInSight = false;
        for (int moment = 0; moment < kRemembered && !wasInSight; ++moment) {
            const Vec3 eyes = m_eyes[hit.attackerId][moment];
            // Either a free line to the point of impact or one to the victim's eyes at that same
            // moment is enough. A single such moment out of the ten clears the hit.
            wasInSight = isFree(eyes, hit.lastHitPosition) || isFree(eyes, m_eyes[hit.victimId][moment]);
        }
        ++hits;
        hitsThroughWalls += !wasInSight;
    }

    static constexpr int kRemembered = 10;

    IBattleController& m_battle;
    std::map<int, std::array<Vec3, kRemembered>> m_eyes;
};

// Adds up the kills in the statistics of the team's players, so the human player's kills are
// included.
int KillsOf(Testing::Playthrough& play, int team) {
    int kills = 0;
    for (const SharedPlayer& player : play.Get<IPlayerListInfo>().GetPlayersByTeam(team))
        kills += player->GetStatisticItem(StatisticParameter::Kills);
    return kills;
}

struct SeededBattle : Testing::GameTest, testing::WithParamInterface<int> {};

TEST_P(SeededBattle, BotsFightToTheEndAroundAnIdlePlayer) {
    options.seed = GetParam();
    Play("enter battle");
    // Created only now because it looks up the battle controller, and before the fight so that it
    // sees all of it.
    const Referee referee(*this);
    ASSERT_TRUE(Testing::FightToTheEnd(*this));

    fmt::print("{} to {} after {:.0f} s; the idle player died {} times\n", KillsOf(*this, 0), KillsOf(*this, 1),
               Get<IBattleController>().TimeAfterStartBattlePhoton(),
               Get<IPlayerListInfo>().MyPlayer()->GetStatisticItem(StatisticParameter::Deaths));
    // Five a side makes ten soldiers, and the idle player is one of them.
    EXPECT_EQ(referee.bots.size(), 9u);
    for (const auto& [id, bot] : referee.bots) {
        EXPECT_GT(bot.farthest, 15) << id;
        EXPECT_GT(bot.shots, 0) << id;
        EXPECT_LE(bot.longestStuck, 10) << id << " at " << bot.stuckAt.x << ", " << bot.stuckAt.z;
    }
    EXPECT_GT(KillsOf(*this, 0), 0);
    EXPECT_GT(KillsOf(*this, 1), 0);
    EXPECT_EQ(referee.hitsThroughWalls, 0) << "of " << referee.hits;
}

// The end of the range is exclusive: two rounds give the seeds 1 and 2.
INSTANTIATE_TEST_SUITE_P(Bots, SeededBattle, testing::Range(1, 1 + Testing::Rounds(2, 20)));

using Bots = Testing::GameTest;

TEST_F(Bots, KillAPlayerWhoStandsInTheOpen) {
    Play("enter battle");
    Testing::PlaceOwnSoldier(*this, {0, 0.1f, Get<IPlayerListInfo>().MyTeam() == 0 ? 30 : -30}, 0);
    const Handle me = Testing::OwnSoldier(*this);
    // The handle is tested first because it may be empty once the body is gone, and then it must
    // not be dereferenced.
    EXPECT_TRUE(RunUntil([&] { return !me || me->IsDead(); }, 60));
}

// One battle can go either way, so the claim needs many, which only the long run has time for.
TEST(BotBattles, APlayerWhoAimsWellWinsMoreOftenThanNot) {
    const int battles = Testing::Rounds(0, 20);
    if (battles == 0) GTEST_SKIP() << "twenty battles, for tools/stress.sh";
    int wins = 0, kills = 0, deaths = 0;
    for (int seed = 1; seed <= battles; ++seed) {
        Testing::Playthrough play;
        play.options.seed = seed;
        play.Play("enter battle");
        // Declared after the playthrough, so it is destroyed before it.
        const Testing::Autopilot autopilot(play);
        ASSERT_TRUE(Testing::FightToTheEnd(play));
        const auto& list = play.Get<IPlayerListInfo>();
        // A draw in kills is not a win.
        wins += KillsOf(play, list.MyTeam()) > KillsOf(play, 1 - list.MyTeam());
        kills += list.MyPlayer()->GetStatisticItem(StatisticParameter::Kills);
        deaths += list.MyPlayer()->GetStatisticItem(StatisticParameter::Deaths);
    }
    fmt::print("{} of {} won, with {} kills and {} deaths\n", wins, battles, kills, deaths);
    EXPECT_GT(kills, 0);
    // With twenty battles, ten wins are not enough and eleven are.
    EXPECT_GT(2 * wins, battles);
}

/// Counts how soon after each of the player's spawns he falls, and to what.
class DeathWatch final : public Object {
public:
    explicit DeathWatch(Testing::Playthrough& play) : m_play(play) {
        play.beforeFrame.Subscribe(*this, [this] { Watch(); });
        Dispatcher::Subscribe(EventId::UnitKilled, *this, [this](const ShellHitEvent& kill) { Count(kill.hit.value()); });
    }

    int deaths = 0;
    int deathsSoonAfterSpawn = 0;  ///< Within the spawn shield's seconds.
    std::map<ShellType, int> causes;

private:
    // Notes the time on the first frame in which the player is seen alive after being dead or
    // absent. Later frames of that life leave it alone.
    void Watch() {
        const IUnitBehaviour* unit = m_play.Get<IBattleController>().CurrentUnit();
        if (!unit || unit->IsDead()) {
            m_isUp = false;
        } else if (!m_isUp) {
            m_isUp = true;
            m_spawnedAt = Time::Now();
        }
    }

    void Count(const ShellHitInfo& hit) {
        if (hit.victimId != m_play.Get<IPlayerListInfo>().MyPlayer()->ID()) return;
        ++deaths;
        // The limit is 3 + 1 = 4 seconds, so a fall within a second after the shield's time still
        // counts as soon.
        deathsSoonAfterSpawn += Time::Now() - m_spawnedAt < kShieldSeconds + 1;
        ++causes[hit.shellType];
    }

    static constexpr float kShieldSeconds = 3;

    Testing::Playthrough& m_play;
    bool m_isUp = false;
    float m_spawnedAt = 0;
};

using Newcomer = Testing::GameTest;

// A player's first battles give him armour and pace for the first two minutes of every life, so that he has time to aim.
TEST_F(Newcomer, SpawnsWithRookieArmourAndDriveWhereBotsDoNot) {
    // The two numbers below are buff ids, looked up among the active buffs of the player and of
    // each bot.
    Play("enter battle");
    constexpr int kRookieArmour = 300, kRookieDrive = 301;
    const auto has = [](const IUnitBehaviour& unit, int buff) { return unit.BuffController()->AllActiveBuffs().Contains(buff); };
    const IUnitBehaviour& me = Testing::OwnSoldier(*this);
    EXPECT_TRUE(has(me, kRookieArmour));
    EXPECT_TRUE(has(me, kRookieDrive));
    for (const auto& [id, unit] : Get<IBattleController>().Units()) {
        if (unit && unit->IsBot()) EXPECT_FALSE(has(*unit, kRookieArmour) || has(*unit, kRookieDrive)) << id;
    }
}

struct FirstBattle : Testing::GameTest, testing::WithParamInterface<int> {};

// A newcomer who aims as people do is worth about a bot: he trades kills for deaths, and is not struck down on his spawn.
TEST_P(FirstBattle, APlayerWhoAimsLikeAPersonTradesKillsForDeaths) {
    options.seed = GetParam();
    Play("enter battle");
    const DeathWatch watch(*this);
    // The reflexes are seeded with the battle's own seed, so one number reproduces both.
    const Testing::Autopilot autopilot(*this, Testing::HumanReflexes(static_cast<std::uint64_t>(GetParam())));
    ASSERT_TRUE(Testing::FightToTheEnd(*this));
    const SharedPlayer me = Get<IPlayerListInfo>().MyPlayer();
    const int kills = me->GetStatisticItem(StatisticParameter::Kills);
    const int deaths = me->GetStatisticItem(StatisticParameter::Deaths);
    std::string causes;
    for (const auto& [type, count] : watch.causes) causes += fmt::format(" {}x{}", count, Engine::EnumName(type));
    Testing::Figure(fmt::format("seed {}: a player with a person's reflexes made {} kills and {} deaths ({})", GetParam(), kills,
                                deaths, causes));
    // The watch counts kill events and the statistic is kept by the game. They have to agree, or
    // the causes and early deaths would describe other deaths than the ones judged here.
    EXPECT_EQ(watch.deaths, deaths);
    EXPECT_GE(kills, 2);
    // At least one kill for two deaths: 3 kills allow 6 deaths but not 7.
    EXPECT_GE(2 * kills, deaths) << causes;
    EXPECT_EQ(watch.deathsSoonAfterSpawn, 0) << causes;
}

INSTANTIATE_TEST_SUITE_P(Newcomer, FirstBattle, testing::Values(1, 7, 2200));

// One battle can go either way, so the claim is on the same three seeds as the fighting player's, and in the long run on a
// dozen. A still player who is found feeds the enemy kills; one who is not leaves four bots against five.
TEST(BotBattles, AStillPlayersTeamLosesMoreOftenThanNot) {
    int losses = 0;
    std::vector seeds{1, 7, 2200};
    // Starts at 2 and skips 7 because 1 and 7 are in the list already. The ordinary run adds
    // nothing; the long run adds ten seeds and makes thirteen.
    for (int seed = 2; seed <= Testing::Rounds(0, 12); ++seed) {
        if (seed != 7) seeds.push_back(seed);
    }
    for (const int seed : seeds) {
        Testing::Playthrough play;
        play.options.seed = seed;
        play.Play("enter battle");
        ASSERT_TRUE(Testing::FightToTheEnd(play));
        const int team = play.Get<IPlayerListInfo>().MyTeam();
        losses += ScoreCounter::GetWinnerTeam() == 1 - team;
        // Confirms that the player really stayed passive, without which the losses would say
        // nothing about a still player.
        EXPECT_EQ(play.Get<IPlayerListInfo>().MyPlayer()->GetStatisticItem(StatisticParameter::Kills), 0);
    }
    Testing::Figure(fmt::format("a still player's team lost {} of {} battles", losses, seeds.size()));
    // Strictly more than half: two of three battles, or seven of thirteen.
    EXPECT_GT(2 * losses, static_cast<int>(seeds.size()));
}

TEST(BotBattles, TheSameSeedGivesTheSameBattle) {
    // Boils a battle down to one number made from its statistics and the place of each unit. With
    // zero seconds it plays to the end.
    const auto hashOfBattle = [](int seed, float seconds) {
        Testing::Playthrough play;
        play.options.seed = seed;
        play.Play("enter battle");
        if (seconds > 0) {
            play.RunSeconds(seconds);
        } else {
            Testing::FightToTheEnd(play);
        }
        std::string state;
        for (const auto& [id, stat] : play.Get<IBattleController>().GameStat()) state += stat.ToString();
        for (const auto& [id, unit] : play.Get<IBattleController>().Units()) {
            const Vec3 place = unit ? unit->Transform().Position() : Vec3(0);
            // Hexadecimal floats are exact, so a difference in the last bit of a coordinate
            // changes the hash. Rounded decimals could hide it.
            state += fmt::format("{} {:a} {:a} {:a}", id, place.x, place.y, place.z);
        }
        return std::hash<std::string>()(state);
    };
    // Here the ordinary run gets 40 seconds and the long run 0, which means the whole battle.
    const auto seconds = static_cast<float>(Testing::Rounds(40, 0));
    const std::size_t first = hashOfBattle(7, seconds);
    EXPECT_EQ(hashOfBattle(7, seconds), first);
    // Guards against a hash that is equal for the wrong reason, such as a state that does not
    // depend on the seed.
    EXPECT_NE(hashOfBattle(8, seconds), first);
}

}  // namespace
}  // namespace Orv
