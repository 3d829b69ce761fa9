/*
 * Plays whole menu flows in a real hangar: a promotion and the ladder of ranks, the choice of a
 * server or region, and the carousel of sale offers. Windows open through a raised layout event or
 * through clicks in Play scripts, which hold one command per line. Between scripts the tests read
 * controller state directly. The carousel test replaces the bank service with one it owns, so the
 * offers can change while the hangar runs.
 */
#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/profile/rank_up_setup.h"
#include "game/contracts/ui_layer/pick_server_setup.h"
#include "game/menus/offers/ui_offers_controller.h"
#include "game/menus/servers/wnd_pick_server.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/tools/theme.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using Menus = Testing::HangarTest;

TEST_F(Menus, APromotionShowsItsRewardsAndLeadsToItsRungOfTheLadder) {
    Raise(KelEvent::LayoutRequest,
          KelParams(LayoutOf(KelWindow::RankUp, WndRankUpSetup{.rankUp = RankUp(30, 12'000, 8)}).Values()));
    Play("expect text \"12 000\"\nshot rank_up\nclick RankUp/Chevron\nwait window Ranks\nwait 0.8\nshot ranks");
    const KelController& ladder = *KelGUI::GetWindowController(KelWindow::Ranks);
    // The children count from zero, so the promotion's 30 is the rung at index 29.
    EXPECT_TRUE(ladder.GetChild(KelItem::Rank, 29)->View().IsSelected());
    Play("expect no text \"Rank attained\"\nclick Ranks/Rank#31\nclick PanelTop/Back\nwait window Hangar");
}

TEST_F(Menus, AGameServerAskedForAtOnceMustStillBePickedBeforeItIsConfirmed) {
    Raise(KelEvent::LayoutRequest,
          LayoutEventOf(LayoutRequestEvent{.window = KelWindow::PickServer, .isImmediate = true}, PickServerSetup{}));
    const auto& picker = dynamic_cast<WndPickServer&>(*KelGUI::GetWindowController(KelWindow::PickServer));
    // The pings sit on both sides of each limit: gold begins at 200, accentDeep at 300 and enemy
    // at 400.
    const std::pair<int, const char*> pings[] = {{199, "success"},    {200, "gold"},       {299, "gold"},
                                                 {300, "accentDeep"}, {399, "accentDeep"}, {400, "enemy"}};
    for (const auto [ping, color] : pings) EXPECT_EQ(picker.PingColor(ping), ThemeColor(color)) << ping;

    EXPECT_FALSE(Part(KelWindow::PickServer, "IconIn").IsActive()) << "a game server shows no ping";
    // Confirming with nothing picked must leave the window open; only after "Main" is clicked does
    // the same button close it.
    Play("expect no text \"Cancel\"\nclick \"Confirm\"\nwait 0.5\nexpect window PickServer");
    Play("click \"Main\"\nwait 0.3\nclick \"Confirm\"\nwait no window PickServer");
}

TEST_F(Menus, TheRegionInUseIsMarkedAndCannotBeConfirmedAgain) {
    Play("click Shortcuts/Settings\nwait 0.6\nshot settings\nclick \"Change server\"\nwait window PickServer\nwait 2\nshot "
         "regions");
    EXPECT_TRUE(Part(KelWindow::PickServer, "Checker").IsActive());
    Play("click Entries/PickServer");
    // Picking the region already in use disables the confirm button, so the window is left by
    // "Cancel".
    EXPECT_FALSE(ViewOf(KelWindow::PickServer, "Confirm").IsEnabled());
    Play("click \"Cancel\"\nwait no window PickServer");
}

class Kit final : public IUIBankItem {
public:
    explicit Kit(int id) : m_id(id) {}
    int ID() const override { return m_id; }
    std::string Name() const override { return "Rifle and rounds"; }
    SharedSprite Sprite() const override { return nullptr; }
    Orv::Status Status() const override { return Orv::Status::Default; }
    DonationType Type() const override { return DonationType::Kit; }
    std::string StringID() const override { return fmt::format("kit{}", m_id); }
    std::string Title() const override { return "Field kit"; }
    std::string MiniIcon() const override { return "main_screen_action"; }
    bool IsActive() const override { return true; }
    // A fixed time that does not run down keeps the text on screen predictable, and each id gives
    // a different one.
    int SaleTime() const override { return m_id * 601; }

private:
    int m_id;
};

class KitBank final : public SenderBase, public SubscriberBase, public IBank {
public:
    // SaleItems returns the list as it stands at the call, so a test changes the offers by
    // assigning here.
    BankItems kits{std::make_shared<Kit>(1), std::make_shared<Kit>(2), std::make_shared<Kit>(3)};

    bool IsInitializedProgress() const override { return true; }
    bool Empty() const override { return false; }
    bool TypeExists(DonationType) const override { return true; }
    bool AvailabilityCheckDonationType(CurrencyType) const override { return false; }
    BankItems SaleItems() const override { return kits; }
    void SendEventuiFullScreenSaleBankOffers(bool) override {}
};

class Carousel : public Testing::HangarTest {
protected:
    Carousel() {
        // Set in the constructor because gtest runs it before SetUp, so the hook is in place
        // before the fixture sets itself up.
        options.rebind = [this](Container& services) { services.Bind<IBank>().ToInstance(bank); };
    }
    static std::string InView() { return Part(KelWindow::Hangar, "Offers").GetComponent<UIOffersController>()->CurrentID(); }

    KitBank bank;
};

TEST_F(Carousel, TurnsItsPagesInACircleAndSurvivesHavingNone) {
    // The first page is that of the sale itself.
    for (const char* expected : {"", "kit1", "kit2", "kit3", "", "kit1"}) {
        EXPECT_EQ(InView(), expected);
        // Each run of 10.6 seconds turns exactly one page; after kit3 the circle comes back to the
        // page of the sale.
        RunSeconds(10.6f);
    }
    // The sixth run has left kit2 in view, and its 2 * 601 = 1202 seconds read as 20:02.
    Play("expect text \"20:02\"\nshot offers");

    // The local list keeps the kits alive while the bank has none, so the same objects can be put
    // back later.
    const BankItems kits = std::exchange(bank.kits, {});
    // 601 seconds is the sale time of kit 1, the shortest of the three.
    RunSeconds(601);
    Raise(KelEvent::DiscountExpired);
    EXPECT_FALSE(ViewOf(KelWindow::Hangar, "Offers").IsOpened());
    bank.kits = {kits[2], kits[0]};
    Raise(KelEvent::DiscountExpired);
    RunSeconds(1);
    // Two children show that nothing of the earlier pages is left in the strip. Kit 1 is in view
    // although the bank now lists kit 3 first.
    EXPECT_EQ(Part(KelWindow::Hangar, "Strip").ChildCount(), 2);
    EXPECT_EQ(InView(), "kit1");
}

}  // namespace
}  // namespace Orv
