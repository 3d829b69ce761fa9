/*
 * Opens the message boxes, the first screens and the screen lock, works them through scripted
 * clicks and key presses, and checks what they send. Their answers are collected in heard, split
 * into events for the UI and messages for the game. Since heard keeps what came earlier in a test,
 * a check that something was not sent has to stand before the step that sends it.
 */
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/ui_layer/loader_setup.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/windows/screen_locker.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

class MessageBoxes : public ScreensTest {
protected:
    void Ask(MessageBoxType type, std::optional<Currency> prices = {}, std::optional<CurrencyValue> price = {}) {
        Raise(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = type,
                                                                .title = std::string(EnumName(type)),
                                                                .text = "Well?",
                                                                .accept = "UI_Yes",
                                                                .cancel = "UI_No",
                                                                .prices = prices,
                                                                .price = price}));
    }
    // Needs a box that was answered before, as back() on an empty list is undefined.
    const KelParams& Result() { return heard.events[KelEvent::MessageBoxResult].back(); }
};

TEST_F(MessageBoxes, AnswerWithTheirTypeOnBothBuses) {
    using enum MessageBoxType;
    for (const bool accepts : {true, false}) {
        Ask(TankBought);
        Play(accepts ? "click \"Yes\"" : "click \"No\"");
        const Parameters& result = heard.messages[Message::MessageBoxResult].back();
        EXPECT_EQ(result.Get<MessageBoxType>(), TankBought);
        EXPECT_EQ(result.Get<bool>(), accepts);
        Play("expect no window MessageBox\nwait 0.5");
    }
}

TEST_F(MessageBoxes, ShortMoneyLeadsToTheBankUnlessItIsExperience) {
    using enum MessageBoxType;
    // Even Yes gives a false result here and asks for no bank page. This runs before the gold
    // case, whose request would stay in heard.
    Ask(NotEnoughMoney, {}, CurrencyValue(CurrencyType::Exp, 5));
    Play("click \"Yes\"");
    EXPECT_FALSE(Result().Bool());
    EXPECT_FALSE(heard.messages.contains(Message::DataRequest));

    Ask(NotEnoughMoney, {}, CurrencyValue(CurrencyType::Gold, 1234));
    Play("expect text \"1 234\"\nclick \"Yes\"");
    const auto request = Unpack<BankPageRequest>(heard.messages[Message::DataRequest].at(0));
    EXPECT_EQ(request.key, DataKey::GetBankItems);
    EXPECT_EQ(request.donation, DonationType::Gold);
}

TEST_F(MessageBoxes, ShowIncomeWithAPlusAndNothingAsFree) {
    using enum MessageBoxType;
    Currency refund;
    refund.Add(CurrencyType::Gold, 40);
    Ask(UnitSell, refund);
    Play("expect text \"Free\"\nexpect text \"+40\"");
}

TEST_F(MessageBoxes, EscCancelsAQuestionAndAcceptsANotice) {
    using enum MessageBoxType;
    EnterHangar();
    Ask(TankBought);
    input->Press(ButtonKey::Esc);
    EXPECT_FALSE(Result().Bool());
    // With type Notification and no cancel text, Esc has nothing to refuse and gives true.
    Raise(KelEvent::MessageBox,
          PackEvent(MessageBoxMessage{.type = Notification, .title = "Note", .text = "So it is.", .accept = "UI_OK"}));
    input->Press(ButtonKey::Esc);
    EXPECT_TRUE(Result().Bool());
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop");
}

TEST_F(MessageBoxes, ThoseThatMustBeAnsweredWaitTheirTurnOnceAndOthersAreDropped) {
    using enum MessageBoxType;
    // TankBought is shown at once. The first IncorrectVersion waits behind it, ClanExitBan is
    // dropped, and the second IncorrectVersion is not queued because one is already waiting.
    for (const auto type : {TankBought, IncorrectVersion, ClanExitBan, IncorrectVersion}) Ask(type);
    Play("expect text \"TankBought\"\nclick \"No\"\nwait 1\nexpect text \"IncorrectVersion\"");
    // A repeat of the box on show is dropped too. After it is hidden, a second without a new box
    // shows that nothing was left waiting.
    Ask(IncorrectVersion);
    KelGUI::Hide(KelWindow::MessageBox);
    Play("wait 1\nexpect no window MessageBox");
}

using FirstScreens = ScreensTest;

TEST_F(FirstScreens, TheLoaderCountsEachSignalOnceAndTakesOneTap) {
    KelGUI::Kill(KelWindow::Loader);
    KelGUI::Show(KelWindow::Loader, PackEvent(LoaderSetup{.isPreloaded = false, .versionMatches = true}));
    RunSeconds(1);
    Raise(KelEvent::DataInited);
    Raise(KelEvent::DataInited);
    Raise(KelEvent::PreLoading, PackEvent(PreLoadingMessage{.text = "Maps", .progress = 0.25f}));
    Play("expect text \"25%\"\nexpect text \"[Maps]\"\nmouse Left");
    Raise(KelEvent::Input, {ButtonKey::Chat});
    EXPECT_EQ(OpenWindows(), "Loader");

    Raise(KelEvent::PreLoading, PackEvent(PreLoadingMessage{.isDone = true, .progress = 1}));
    // Loading is done now, so a press counts. Two follow, but just one AnyKeyPressed goes out and
    // License takes the loader's place.
    KelGUI::Event(KelEvent::Input, {ButtonKey::Chat});
    Raise(KelEvent::Input, {ButtonKey::Chat});
    EXPECT_EQ(heard.messages[Message::AnyKeyPressed].size(), 1U);
    EXPECT_EQ(OpenWindows(), "License");
}

TEST_F(FirstScreens, TheAgreementGoesOnOnlyWhileItIsTicked) {
    Request({KelWindow::License});
    // Two clicks bring the tick back to where it started, which is off, so Accept is ignored and
    // the window stays. The third click sets it, and Accept goes through once.
    Play("click Agree\nclick Agree\nclick Accept\nexpect window License\nclick Agree\nclick Accept");
    EXPECT_EQ(heard.messages[Message::LicenseAccepted].size(), 1U);
}

TEST_F(FirstScreens, ALinkOfTheAgreementOpensItsPage) {
    Request({KelWindow::License});
    const Text& text = *KelGUI::GetWindowController(KelWindow::License)->GetWidget("Agreement")->TextComp();
    const Rect area = text.Rect().ScreenRect();
    Vec2 point = area.Center();
    // After the centre, tries a grid of 100 by 100 points until one hits the link. Step 250 gives
    // column 50 and row 2, which lies 0 widths and -0.48 heights from the centre. If no point
    // hits, the click below misses and the URL check fails.
    for (int step = 0; step < 10'000 && text.LinkAt(point) != "link2"; ++step) {
        point = area.Center() + Vec2(area.width, area.height) * (Vec2(step % 100, step / 100) / 100.0f - 0.5f);
    }
    System<Input>().Inject(PointerEvent{point, {}});
    Play("mouse Left");
    EXPECT_THAT(System<Window>().LastOpenedUrl(), testing::MatchesRegex("http://.*/legal/privacy"));
}

TEST_F(FirstScreens, TheFactionLastPickedIsSent) {
    Request({KelWindow::FactionSelection});
    Play("expect selected Faction_0\nclick Faction_1\nexpect not selected Faction_0\nclick Confirm");
    EXPECT_EQ(heard.messages[Message::DataRequest].at(0).Get<GameFaction>(), GameFaction::MAF);
}

/// Only says where the player is.
class Whereabouts final : public SenderBase, public SubscriberBase, public ISceneManager {
public:
    std::shared_ptr<IMapEntity> CurrentMap() const override { return nullptr; }
    bool InBattle() const override { return isInBattle; }
    std::shared_ptr<IMapEntity> HangarMap() const override { return nullptr; }
    const MapList& Maps() const override { return m_maps; }
    MapList BattleMaps() const override { return {}; }
    void GoToLoadingScene() override {}

    bool isInBattle = false;

private:
    // Maps() hands out a reference, so its empty list has to live as long as the object.
    MapList m_maps;
};

using Locker = ScreensTest;

TEST_F(Locker, FollowsServerRequestsOutsideBattleOnly) {
    const auto place = std::make_shared<Whereabouts>();
    Container::Project().Bind<ISceneManager>().ToInstance(place);
    auto& locker = Get<ScreenLocker>();
    // Has to follow the binding, so that the locker gets Whereabouts as its scene manager.
    locker.Inject(Container::Project());
    // Sends one message and tells whether the lock is up afterwards. State carries over between
    // calls, so their order is part of the test.
    const auto locksAfter = [&](Message message, DataType type, DataKey key) {
        locker.Reaction(message, Pack(DataAddressFields{.type = type, .key = key}));
        return KelGUI::WindowExists(KelWindow::Locker);
    };
    EXPECT_FALSE(locksAfter(Message::DataRequest, DataType::UI, DataKey::BuyUnit));
    // A server request for chat messages does not lock, unlike BuyUnit below. The chat answer also
    // leaves that lock up, and the answer to BuyUnit takes it down.
    EXPECT_FALSE(locksAfter(Message::DataRequest, DataType::Server, DataKey::GetChatMessages));
    EXPECT_TRUE(locksAfter(Message::DataRequest, DataType::Server, DataKey::BuyUnit));
    EXPECT_TRUE(locksAfter(Message::DataResponse, DataType::Server, DataKey::GetChatMessages));
    EXPECT_FALSE(locksAfter(Message::DataResponse, DataType::Server, DataKey::BuyUnit));

    // BuyUnit is awaited again when its window is killed and the battle starts. Its answer shows
    // nothing there but must still be taken in, or the next request would count as already awaited
    // and open no lock.
    locker.Reaction(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::BuyUnit}));
    KelGUI::Kill(KelWindow::Locker);
    place->isInBattle = true;
    EXPECT_FALSE(locksAfter(Message::DataResponse, DataType::Server, DataKey::BuyUnit));
    place->isInBattle = false;
    EXPECT_TRUE(locksAfter(Message::DataRequest, DataType::Server, DataKey::BuyUnit)) << "the answer in battle was forgotten";
}

}  // namespace
}  // namespace Testing
