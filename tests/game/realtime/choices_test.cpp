/*
 * Exercises the rules that choose a room, a group, a team, a place and a master, by calling each
 * directly with hand-made rooms, rosters and devices. OpenRoom and Members build those inputs, and
 * a test then changes as little as it can, so that a different answer points to one rule. The
 * choices are independent of each other here: no result of one test feeds another. Only the group
 * draw is random, and it is judged by counts over many draws.
 */
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "game/realtime/matchmaking/group_draw.h"
#include "game/realtime/matchmaking/room_choice.h"
#include "game/realtime/players/player_list_info.h"
#include "game/realtime/players/team_choice.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using ChoiceTest = Testing::WorldTest;

// The defaults just satisfy the wish in the first test: "ct" is 11 where the room must outlive 10.
// Changing a default here can make the flaws below pass or fail for the wrong reason.
RoomInfo OpenRoom(std::string name, std::vector<int> clans = {}) {
    return {.name = std::move(name),
            .playerCount = 1,
            .maxPlayers = 10,
            .properties = {{"lv", 2}, {"mp", 1}, {"gm", 2}, {"ct", 11}, {"cl", std::move(clans)}}};
}

PlayerList Members(const std::vector<int>& clans) {
    PlayerList members;
    for (int clan : clans) members.push_back(std::make_shared<PlayerData>(PlayerDetails{.clanID = clan}));
    return members;
}

TEST_F(ChoiceTest, ARoomMustBeOpenFreeAndOfTheRightKind) {
    const RoomWish wish{.group = 2, .mapId = 1, .outlives = 10, .previousRoom = "last"};
    EXPECT_TRUE(wish.Fits(OpenRoom("a")));

    const std::pair<const char*, void (*)(RoomInfo&)> flaws[] = {
        {"just left", [](RoomInfo& room) { room.name = "last"; }},
        {"closed", [](RoomInfo& room) { room.isOpen = false; }},
        {"full", [](RoomInfo& room) { room.playerCount = 10; }},
        {"group", [](RoomInfo& room) { room.properties.Set("lv", 3); }},
        {"map", [](RoomInfo& room) { room.properties.Set("mp", 2); }},
        {"mode", [](RoomInfo& room) { room.properties.Set("gm", 1); }},
        {"about to close", [](RoomInfo& room) { room.properties.Set("ct", 10); }},
    };
    for (const auto& [name, spoil] : flaws) {
        // A fresh room for each flaw keeps them from adding up, so a refusal is due to that flaw
        // alone.
        RoomInfo room = OpenRoom("a");
        spoil(room);
        EXPECT_FALSE(wish.Fits(room)) << name;
    }
}

TEST_F(ChoiceTest, AClanMemberJoinsOneClanmateButNotTwo) {
    // For clan 5 the rooms hold two, no and one clanmate. The room with one wins although it is
    // last; without it the room with none is taken, and a room with two is refused even when
    // nothing else is left.
    const std::vector rooms{OpenRoom("two", {5, 5}), OpenRoom("none", {-1, 6}), OpenRoom("one", {6, 5})};
    EXPECT_EQ((RoomWish{.group = 2, .clanId = 5}).ClanStrategy(rooms)->name, "one");
    EXPECT_EQ((RoomWish{.group = 2, .clanId = 5}).ClanStrategy(std::span(rooms).first(2))->name, "none");
    EXPECT_EQ((RoomWish{.group = 2, .clanId = 5}).ClanStrategy(std::span(rooms).first(1)), nullptr);
    // Clan -1 means no clan: the first room is taken, and the -1 listed in "none" is not treated
    // as a clanmate.
    EXPECT_EQ((RoomWish{.group = 2, .clanId = -1}).ClanStrategy(rooms)->name, "two");
}

TEST_F(ChoiceTest, GroupsAreDrawnByTheRulesWeights) {
    ServerOptions options{.playerSandboxLevel = 6};
    EXPECT_EQ(GroupDraw::For({.level = 9, .vehicleGroup = 3}, options).group, 3) << "without rules";

    options.matchmakerRules = {MatchmakerRule::FromDictionary(*Json::Parse(
        R"({"normalRoomChance": 70, "nextRoomChance": 30, "fighterBotBeforeLastRoomChance": 1, "fighterBotLastRoomChance": 2,
            "fighterBotNormalRoomChance": 3})"))};
    const auto fighters = [](const GroupDraw& draw) { return draw.botChances.ValueOr(BotBehaviours::Fighter, 0); };
    // Level 6 equals the sandbox level and still lands in group 100. The same level with vehicle
    // group 2, below, is drawn by weight instead.
    const GroupDraw beginner = GroupDraw::For({.level = 6}, options);
    EXPECT_EQ(std::pair(beginner.group, fighters(beginner)), std::pair(100, 1));

    // Keying by group and fighter chance together shows that they belong to the same draw: the own
    // group 2 comes with 3, the next group 3 with 2. The sum of 1000 rules out any other pairing.
    std::map<std::pair<int, int>, int> counts;
    for (int i = 0; i < 1000; ++i) {
        const GroupDraw draw = GroupDraw::For({.level = 6, .vehicleGroup = 2, .topGroup = 2}, options);
        ++counts[{draw.group, fighters(draw)}];
    }
    // With a chance of 0.7 the standard deviation over 1000 draws is about 14.5, so a margin of 60
    // is some four deviations and rarely fails by luck.
    EXPECT_NEAR((counts[{2, 3}]), 700, 60);
    EXPECT_EQ((counts[{2, 3}] + counts[{3, 2}]), 1000);

    options.matchmakerRules = {MatchmakerRule()};
    const GroupDraw weightless = GroupDraw::For({.level = 9, .vehicleGroup = 4, .topGroup = 4}, options);
    EXPECT_EQ(std::pair(weightless.group, weightless.botChances.empty()), std::pair(1, true));
}

TEST_F(ChoiceTest, TeamsKeepClanmatesTogetherAndClansApart) {
    struct Case {
        std::vector<int> first, second;
        int clan, team, followers;
    };
    // An unattached player goes to the smaller team, and a clan member follows clanmates even into
    // the larger one. In the last case clan 6 already has two in team 1, so the player of clan 5
    // takes team 0 and one clanmate follows.
    const Case cases[] = {
        {{}, {}, -1, 0, 0}, {{-1}, {}, -1, 1, 0}, {{-1}, {}, 5, 1, 0}, {{}, {5, 5}, 5, 1, 0}, {{-1, -1, -1}, {6, 6, 5}, 5, 0, 1},
    };
    for (const Case& each : cases) {
        const auto choice = ClanStrategyForTwo({Members(each.first), Members(each.second)}, *Members({each.clan}).front());
        EXPECT_EQ(std::pair(choice.team, std::ssize(choice.followers)), std::pair(each.team, std::ptrdiff_t{each.followers}))
            << &each - cases;
    }
    // The moves are half the lead, with halves rounded to the even number: 1.5 and 2.5 both give
    // 2, and 3.5 gives 4.
    for (auto [lead, moves] : {std::pair(1, 0), {2, 1}, {3, 2}, {5, 2}, {7, 4}}) {
        EXPECT_EQ(CountBalanceMoves({PlayerList(1), PlayerList(1 + lead)}), moves) << lead;
    }
}

TEST_F(ChoiceTest, APlaceInTheTeamGoesByDamage) {
    // Equal damage shares the better place. Zero damage is still ranked third when others have
    // scored, but place 0 is given when nobody in a list of several has; a lone player is first
    // regardless.
    const std::pair<std::vector<int>, int> cases[] = {
        {{120, 80, 120}, 1}, {{100, 80, 120}, 2}, {{0, 5, 9}, 3}, {{0, 0, 0}, 0}, {{0}, 1}};
    for (const auto& [damages, place] : cases) {
        PlayerListInfo list;
        for (int damage : damages) {
            const int id = static_cast<int>(list.PlayersData().size());
            list.PlayersData()
                .emplace_back(std::make_shared<PlayerData>(PlayerDetails{.id = id}))
                ->AddStatisticItem(StatisticParameter::Damage, damage);
        }
        EXPECT_EQ(list.GetPlayerPlace(0), place) << damages.front();
    }
}

TEST_F(ChoiceTest, TheMasterIsTheStrongestDeviceThatHasNotJustLeftTheRole) {
    const MasterChooserByScore chooser(MasterChooseFactor::FromOptions(Json()));
    const auto device = [](int actor, int ping) {
        return RoomPlayer{.actor = actor, .properties = {{"gram", 1536}, {"ram", 3072}, {"ping", ping}, {"deviceType", 3}}};
    };
    // A negative ping scores 90, like a slow line, not like a fast one. From 319 to 320 the score
    // falls by 200, below zero.
    for (auto [ping, score] : {std::pair(-5, 90), {99, 120}, {100, 110}, {319, 90}, {320, -110}}) {
        EXPECT_EQ(chooser.GetScores(device(1, ping)), score) << ping;
    }
    const std::vector players{device(1, 120), device(2, 120), device(3, 20)};
    EXPECT_EQ(chooser.Choose(players, players[1], kNoActor).actor, 3);
    // With actor 3 barred, actors 1 and 2 score the same, and the tie goes to the player passed as
    // the second argument, not to the first in the list.
    EXPECT_EQ(chooser.Choose(players, players[1], 3).actor, 2);
}

TEST_F(ChoiceTest, OnlyActiveWellFormedFactorsOfTheServerCount) {
    const auto factors = MasterChooseFactor::FromOptions(*Json::Parse(R"([
        {"factor": "ram", "isActive": false, "type": "Range"}, {"factor": "gram", "isActive": true, "type": "range"},
        {"factor": "kind", "isActive": true, "type": "SingleValue", "valuesScores": [{"value": 3, "score": 40}, {"value": 4}, 7]}])"));
    // The first factor is inactive, and the second has neither the spelling "Range" nor any
    // scores. In the third, the bare 7 does no harm, and value 4, listed without a score, counts 0
    // like an unlisted one.
    ASSERT_EQ(factors.size(), 1);
    for (auto [value, score] : {std::pair(2, 0), {3, 40}, {4, 0}}) EXPECT_EQ(factors[0].GetScores(value), score) << value;
}

}  // namespace
}  // namespace Orv
