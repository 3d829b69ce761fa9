#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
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
        Handle<IUnitBehaviour> unit;
        Vec3 spawn{0};
        Vec3 lastPlace{0};
        float lastProgress = 0;
        float farthest = 0;
        float longestStuck = 0;
        Vec3 stuckAt{0};
        int shots = 0;
    };

    explicit Referee(Testing::Playthrough& play) : m_battle(play.Get<IBattleController>()) {
        play.beforeFrame.Subscribe(*this, [this] { Watch(); });
        Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, [this](const EventInfo_U& info) { Judge(*ShellHitOf(info)); });
    }

    std::map<int, Record> bots;
    int hits = 0;
    int hitsThroughWalls = 0;

private:
    void Watch() {
        for (const auto& [id, unit] : m_battle.Units()) {
            auto* bot = dynamic_cast<SoldierBotController*>(unit.Get());
            if (bot && !bot->IsDead()) Watch(*bot, bots[id]);
        }
        if (Time::Frame() % 2 != 0) return;
        for (const auto& [id, unit] : m_battle.Units()) {
            if (unit && !unit->IsDead()) m_eyes[id][Time::Frame() / 2 % kRemembered] = Testing::EyesOf(*unit);
        }
    }

    void Watch(SoldierBotController& bot, Record& record) {
        const Vec3 place = bot.Transform().Position();
        const bool isNew = record.unit != Handle<IUnitBehaviour>(bot);
        if (isNew) {
            record.unit = bot;
            record.spawn = place;
            bot.UnitContext()->MessageBroker().Subscribe<WeaponFiredSignal>(*this, [&record](const auto&) { ++record.shots; });
        }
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
            wasInSight = isFree(eyes, hit.lastHitPosition) || isFree(eyes, m_eyes[hit.victimId][moment]);
        }
        ++hits;
        hitsThroughWalls += !wasInSight;
    }

    static constexpr int kRemembered = 10;

    IBattleController& m_battle;
    std::map<int, std::array<Vec3, kRemembered>> m_eyes;
};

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
    const Referee referee(*this);
    ASSERT_TRUE(Testing::FightToTheEnd(*this));

    fmt::print("{} to {} after {:.0f} s\n", KillsOf(*this, 0), KillsOf(*this, 1),
               Get<IBattleController>().TimeAfterStartBattlePhoton());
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

INSTANTIATE_TEST_SUITE_P(Bots, SeededBattle, testing::Range(1, 1 + Testing::Rounds(2, 20)));

using Bots = Testing::GameTest;

TEST_F(Bots, KillAPlayerWhoStandsInTheOpen) {
    Play("enter battle");
    Testing::PlaceOwnSoldier(*this, {0, 0.1f, Get<IPlayerListInfo>().MyTeam() == 0 ? 30 : -30}, 0);
    const Handle me = Testing::OwnSoldier(*this);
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
        const Testing::Autopilot autopilot(play);
        ASSERT_TRUE(Testing::FightToTheEnd(play));
        const auto& list = play.Get<IPlayerListInfo>();
        wins += KillsOf(play, list.MyTeam()) > KillsOf(play, 1 - list.MyTeam());
        kills += list.MyPlayer()->GetStatisticItem(StatisticParameter::Kills);
        deaths += list.MyPlayer()->GetStatisticItem(StatisticParameter::Deaths);
    }
    fmt::print("{} of {} won, with {} kills and {} deaths\n", wins, battles, kills, deaths);
    EXPECT_GT(kills, 0);
    EXPECT_GT(2 * wins, battles);
}

TEST(BotBattles, TheSameSeedGivesTheSameBattle) {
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
            state += fmt::format("{} {:a} {:a} {:a}", id, place.x, place.y, place.z);
        }
        return std::hash<std::string>()(state);
    };
    const auto seconds = static_cast<float>(Testing::Rounds(40, 0));
    const std::size_t first = hashOfBattle(7, seconds);
    EXPECT_EQ(hashOfBattle(7, seconds), first);
    EXPECT_NE(hashOfBattle(8, seconds), first);
}

}  // namespace
}  // namespace Orv
