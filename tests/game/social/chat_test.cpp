/*
 * Tests the chat service from two sides: with a second player who posts to the same server, and
 * with answers handed straight to the service as JSON. The first kind has to let time pass,
 * because lines arrive by polling; the second checks at once how an answer is merged into a room.
 * The country room opens only from a certain level, so tests that write there raise the player's
 * experience first. The sticker test adds its own resources, since a kit has to exist before it
 * can be bought.
 */
#include "game/social/chat/chat.h"

#include "engine/storage/files.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/social/chat/chat_controller_common.h"
#include "game/social/chat/chat_line_request.h"
#include "game/social/chat/smile_kit.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "social_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;

class HangarChat : public SocialTest {
protected:
    IChatControllerCommon& Service() { return Get<IChatControllerCommon>(); }
    // Only for rooms that the service has, as the fallback null would be dereferenced. It goes
    // through Chat(), so reading a room also makes the call that some tests make on its own to
    // start polling.
    IUIChat& Tab(ChatTab tab) { return *Service().Chat().ValueOr(tab, nullptr); }
    void Say(ChatTab tab, const char* text) { Tell(Message::DataRequest, Pack(ChatLineRequest{.tab = tab, .text = text})); }

    std::vector<std::string> Lines(ChatTab tab) {
        std::vector<std::string> lines;
        for (const auto& line : Tab(tab).Items()) lines.push_back(line->Name() + ": " + line->Message());
        return lines;
    }
};

TEST_F(HangarChat, LinesGoBetweenTwoPlayers) {
    EXPECT_EQ(Tab(ChatTab::Country).ErrorMessage(), "The chat opens at level 2.");
    EXPECT_EQ(Tab(ChatTab::Clan).ErrorMessage(), "Join a clan to use this room.");
    // 600 experience is enough for the level that the country room asks for, and its error clears
    // without a restart.
    EditMe([](Backend::Player& me) { me.profile["Experience"] = 600, me.profile["NickName"] = "Orlo"; });
    EXPECT_EQ(Tab(ChatTab::Country).ErrorMessage(), "");

    other->Post("/chat/send", {{"room", "country"}, {"message", "Anyone here?"}});
    RunSeconds(6);
    EXPECT_THAT(Lines(ChatTab::Country), ElementsAre("Vesna: Anyone here?"));
    Say(ChatTab::Country, "Me.");
    // Leaves time for further polls, after which each line must still be there once and in the
    // order of sending.
    RunSeconds(11);
    EXPECT_THAT(Lines(ChatTab::Country), ElementsAre("Vesna: Anyone here?", "Orlo: Me."));
    EXPECT_EQ(Tab(ChatTab::Country).Items()[1]->Player()->type, ChatUserType::Me);
    // Asked with 1, the server answers from after the first line, so messages[0] is the reply and
    // not Vesna's own line.
    EXPECT_EQ(other->Post("/chat/get", {{"country", "1"}})["messages"]["country"]["messages"][0]["message"], "Me.");

    // Closing the window returns the room to its state before the first answer.
    Tell(Message::WindowClosed, {KelWindow::Chat});
    EXPECT_FALSE(Tab(ChatTab::Country).FirstReseived());
}

TEST_F(HangarChat, ALineSentWhileAPollTravelsShowsTheOthersLinesOnce) {
    EditMe([](Backend::Player& me) { me.profile["Experience"] = 600, me.profile["NickName"] = "Orlo"; });
    other->Post("/chat/send", {{"room", "country"}, {"message", "Anyone here?"}});
    // The call starts a poll, and the single frame after it is too short for the answer to arrive
    // before the player's own line is sent.
    Service().Chat();
    RunFrames(1);
    // Both ask for the lines after the newest that the room has shown, and both answers bring Vesna's.
    Say(ChatTab::Country, "Me.");
    RunSeconds(1);
    EXPECT_THAT(Lines(ChatTab::Country), ElementsAre("Vesna: Anyone here?", "Orlo: Me."));
}

TEST_F(HangarChat, KnownLinesAndUnknownRoomsAreSkipped) {
    Service().Chat();
    // The name is cut at the number sign: "A#1" is listed as "A".
    Answer(Service(), DataKey::SetChatMessage, true,
           R"({"messages": {"country": {"messages": [{"messageId": 5, "nickName": "A#1", "message": "one"}]}}})");
    // "Country" reaches the same room as "country". Message 5 is known already and is dropped,
    // message 7 is added, and LastID moves from 5 to 7.
    Answer(Service(), DataKey::SetChatMessage, true, R"({"messages": {"moon": {"messages": []}, "city": {"messages": []},
        "Country": {"messages": [{"messageId": 5, "message": "one"}, {"messageId": 7, "nickName": "B", "message": "two"}]}}})");
    EXPECT_THAT(Lines(ChatTab::Country), ElementsAre("A: one", "B: two"));
    EXPECT_EQ(Tab(ChatTab::Country).LastID(), 7);
}

TEST_F(HangarChat, TheClanRoomCountsItsNewsUntilItIsShown) {
    // No new messages and 2 requests give a count of 2. The empty answer that follows has neither
    // field and leaves the 2 standing instead of clearing it.
    Answer(Service(), DataKey::CheckForNewMessagesChat, true, R"({"count": 0, "countRequests": 2})");
    Answer(Service(), DataKey::CheckForNewMessagesChat, true, "{}");
    EXPECT_EQ(Service().CountNewClanMessages(), 2);

    Service().Chat();
    Tell(Message::ChatTab, {ChatTab::Clan});
    // The ids come out of order: the remembered one must be the greatest, 12, and not the last in
    // the list, 11.
    Answer(Service(), DataKey::GetClanChatMessages, true,
           R"({"messages": [{"messageId": 10}, {"messageId": 12}, {"messageId": 11}]})");
    EXPECT_EQ(Service().CountNewClanMessages(), 0);
    EXPECT_EQ(dynamic_cast<ChatControllerCommon&>(Service()).IdLastChatClanMessage(), 12);
}

TEST_F(HangarChat, ABannedPlayerIsToldForHowLong) {
    EditMe([](Backend::Player& me) { me.profile["Experience"] = 600; });
    // The privilege has to be on the server before the ban is posted under it.
    other->Edit([](Backend::Player& player) { player.ledger["privilege"] = 1; });
    other->Post("/chat/ban", {{"playerId", std::to_string(Me().ID())}});
    Testing::BusRecorder sent;
    Service().AddSubscriber(sent);
    Service().Chat();
    Say(ChatTab::Country, "Hello");
    EXPECT_THAT(Lines(ChatTab::Country), testing::IsEmpty());
    ASSERT_EQ(sent.Of(Message::LayoutRequest).size(), 1u);
    // Only the beginning is compared, because the rest of the text depends on the time left.
    EXPECT_THAT(SetupOf<MessageBoxMessage>(sent.Of(Message::LayoutRequest)[0]).text,
                testing::StartsWith("You can write again in "));
}

class StickerKits : public HangarChat {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the overlay is written and
    // listed before the game reads its resources. The folder is a member so that it lasts through
    // the test.
    StickerKits() {
        WriteWholeFile(m_overlay / "resources/_HangarContext/ChatControllerCommon.json",
                       R"({"components": {"ChatControllerCommon":
            {"smileKits": [{"name": "medals", "status": "Locked", "items": [{"name": "Medal", "icon": "Medal"}]}]}}})");
        options.overlays.push_back(m_overlay.Path());
    }

private:
    Testing::TemporaryFolder m_overlay;
};

TEST_F(StickerKits, OneIsAskedForOnlyWhenTheServersPriceCanBePaid) {
    const SmileKit& kit = *Service().SmileKits().at(0);
    // The kit in the overlay has no price; this one is matched to it by name.
    IGameData::Options().smileKitPrices = Parsed(R"([{"name": "medals", "price": {"currency": "gold", "value": 60}}])");
    Testing::BusRecorder sent;
    Service().AddSubscriber(sent);
    // Without the data handler the purchase request is recorded but not carried out, so the kit
    // stays locked until the profile names it.
    Service().RemoveSubscriber(Get<IDataHandler>());
    // Index -1 is no kit, and 59 gold is one short of 60. Of the four messages only the last,
    // index 0 with 60 gold, leads to a request.
    for (const int gold : {59, 60}) {
        Me().ApplyProfileChanges(Json::Object({{"Gold", gold}}));
        Service().Reaction(Message::BuyStickerKit, {-1});
        Service().Reaction(Message::BuyStickerKit, {0});
    }
    EXPECT_EQ(kit.Status(), Status::Locked);
    Me().ApplyProfileChanges(Parsed(R"({"ChatSmileKits": ["medals"]})"));
    EXPECT_EQ(kit.Status(), Status::Bought);
    EXPECT_THAT(sent.messages, ElementsAre(Message::DataRequest, Message::SmileKitBought));
}

}  // namespace
}  // namespace Orv
