/*
 * Drives Http::BattleServer through the start and end of a battle with a scripted server in place
 * of the real one. StartBattle sets the next answer, sends the start report and runs frames until
 * the answer is in; a test then sets another answer and ends the battle. What was sent is read
 * back from the server's forms, what came in from IAwards, and the success of each step from the
 * recorded outcomes.
 */
#include "game/server_link/http/battle_server.h"

#include "engine/http/http_client.h"
#include "engine/rooms/room.h"
#include "game/contracts/battle/i_awards.h"
#include "game/contracts/battle/i_battle_event_queue.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "support/fake_battle.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;

/// A queue with one event left.
struct LastEvent final : SenderBase, SubscriberBase, IBattleEventQueue {
    bool IsWaitForAnswer() const override { return true; }
    Json GetDataEvents(bool) override { return Json::Array({"last"}); }
};

class BattleServerTest : public Testing::LinkTest {
protected:
    void SetUp() override {
        Connect();
        server = &UseScriptedServer();
        Container& services = Container::Project();
        services.Bind<IBattleController>().ToNew<FakeBattle>();
        services.Bind<IBattleEventQueue>().ToNew<LastEvent>();
        services.Bind<MasterChooserByScore>().ToNew<MasterChooserByScore>();
        // Added last, so that the services bound above are in place when the component is created.
        reports = World::Current().CreateObject("Reports").AddComponent<Http::BattleServer>();
    }

    void StartBattle(const std::string& answer) {
        server->Answer(answer);
        reports->StartBattle({.name = "room 1", .properties = {{"mp", 4}}}, true, false, record);
        RunFrames(3);
    }

    Json LastReport() const {
        // Reads the latest form only, so a request must have gone out before, and its report must
        // be in the "json" field.
        const FormFields form = server->Forms().back();
        return Json::Parse(std::ranges::find(form, "json", &FormFields::value_type::first)->second).value();
    }

    static constexpr auto kAccepted =
        R"({"status": 1, "battleId": 12, "bots": {"names": [{"name": "Rook", "countryCode": "DE"}]}})";

    Testing::ScriptedServer* server = nullptr;
    Handle<Http::BattleServer> reports;
    std::vector<bool> outcomes;
    // Start and end share this callback, so the order in the list is the order in which the steps
    // were answered.
    IBattleServer::Outcome record = [this](bool accepted) { outcomes.push_back(accepted); };
};

TEST_F(BattleServerTest, ReportsBothEndsOfABattleAndHandsTheRewardsOn) {
    StartBattle(kAccepted);
    // The id does not exist yet at this point: the answer to this request hands out 12, and the
    // end report below sends it back.
    EXPECT_THAT(server->Forms().back(), testing::Not(Contains(Key("battleId"))));
    // The room property "mp" is the number 4 and is reported as text.
    EXPECT_EQ(LastReport()["map"], "4");
    EXPECT_EQ(LastReport()["timeStarted"], -1);
    EXPECT_EQ(reports->BotNames()->GetName(true).country, "de");

    // The second award has a currency but no value, and is expected to read as type None. The
    // rating is a bare number instead of a list and must still give an amount of 7.
    server->Answer(
        R"({"status": 1, "result": {"award": [{"currency": "gold", "value": 25}, {"currency": "shells"}], "rating": 7}})");
    // The result has to arrive before EndBattle, which puts it in the report. Here a victory with
    // isCaptured set becomes battleResult 2.
    reports->Reaction(Message::PrepareToEndBattle,
                      Pack(PrepareToEndBattleMessage{.result = BattleResult::Victory, .isCaptured = true}));
    reports->EndBattle("Timeouted", record);
    EXPECT_TRUE(Get<IAwards>().IsWaitingForBattleEnd());
    RunFrames(3);

    EXPECT_THAT(server->Forms().back(), testing::IsSupersetOf({Pair("battleId", "12"), Pair("roomName", "room 1")}));
    EXPECT_EQ(LastReport()["battleResult"], 2);
    EXPECT_EQ(LastReport()["events"], Json::Array({"last"}));
    const ServerAwards& awards = Get<IAwards>().LastServer();
    EXPECT_TRUE(awards.award->at(0).IsGold());
    EXPECT_EQ(awards.award->at(1).Type(), CurrencyType::None);
    EXPECT_EQ(awards.rating->AmountDouble(), 7);
    EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(BattleServerTest, ABattleThatWasRefusedSendsNoEndReport) {
    StartBattle(R"({"status": 0, "error": 6006})");
    // With no accepted start there is nothing to end: the outcome is false at once or soon after,
    // and the form count stays at the one start report.
    reports->EndBattle("Manually", record);
    RunFrames(3);
    EXPECT_EQ(server->Forms().size(), 1u);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    EXPECT_TRUE(log.TakeErrors("BATTLE_ROOM_NOT_FOUND"));
}

TEST_F(BattleServerTest, TheWaitEndsEvenOnANonsensicalAnswerAfterTheSceneHasGone) {
    StartBattle(kAccepted);
    server->Answer(R"({"status": 1, "result": {"award": [3], "spend": "no"}, "adsData": 1})");
    // The answer is held back half a second, so the component is destroyed before it arrives. The
    // wait must still end and battle 12 must still be recorded, or the player would be left
    // waiting.
    HttpClient::Current().AddFault({.kind = HttpFault::Kind::Delay, .seconds = 0.5});
    reports->EndBattle("Manually", record);
    reports->Owner().Destroy();
    RunSeconds(1);
    EXPECT_FALSE(Get<IAwards>().IsWaitingForBattleEnd());
    EXPECT_EQ(Get<IAwards>().LastServer().battleID, 12);
    // Only the start is in the list: the outcome of the end report is not called once its
    // component is gone.
    EXPECT_THAT(outcomes, ElementsAre(true));
}

}  // namespace
}  // namespace Orv
