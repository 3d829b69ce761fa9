/*
 * Tests the shop and bank windows, the full-screen sale, and the price, discount, kit and product
 * logic they rest on. Pure functions are checked on plain values. For the windows, PassBank takes
 * the place of the real bank: the fixtures bind it before the game starts and then subscribe it to
 * the UI, so that it supplies the goods and records each purchase message. A changed list reaches
 * an open shop only once BankItemsChanged is raised.
 */
#include "engine/assets/checkout.h"
#include "engine/inject/container.h"
#include "engine/storage/files.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/economy/bank/discount_offer.h"
#include "game/economy/bank/product_database.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/menus/bank/price_label.h"
#include "game/menus/bank/product_card.h"
#include "game/menus/bank/wnd_donation.h"
#include "game/menus/bank/wnd_kit.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using BankWindows = Testing::HangarTest;

TEST_F(BankWindows, APriceShowsAnIconOrNamesItsCurrencyOrFallsBack) {
    CurrencyValue dollars(CurrencyType::Silver, Decimal(4.99));
    // The currency string decides the label: the amount is followed by "USD" and has no icon,
    // although the type is Silver.
    dollars.SetStringCurrency("USD");
    const struct {
        CurrencyValue price;
        const char* text;
        bool hasIcon;
    } cases[] = {
        {{CurrencyType::Gold, 1500}, "1 500", true},
        {dollars, "4.99 USD", false},
        {{CurrencyType::Gold, 0}, "$4.99", true},
    };
    // A price of 0 gives way to the fallback text "$4.99" but keeps the icon of its currency.
    for (const auto& [price, text, hasIcon] : cases) {
        const PriceLabel label = PriceLabel::Of(Get<IScreenTools>(), price, "$4.99");
        EXPECT_EQ(label.text, text);
        EXPECT_EQ(label.icon != nullptr, hasIcon) << text;
    }
}

TEST(UnitOffer, TakesOffWholePercentsWithHalvesToEvenAndNothingWithoutAnOldPrice) {
    // 875 of 1000 takes off 12.5 percent, which goes to the even 12, and 625 takes off 37.5, which
    // goes to 38. Equal prices give 0, which is not the same as no discount at all.
    const std::pair<float, std::optional<int>> cases[] = {{750, 25}, {875, 12}, {625, 38}, {1000, 0}};
    for (const auto& [price, percent] : cases) EXPECT_EQ(UnitDiscountPercent(price, 1000), percent) << price;
    // With an old price of 0 there is nothing to take a share of, so the answer is empty instead
    // of a division by zero.
    EXPECT_EQ(UnitDiscountPercent(500, 0), std::nullopt);
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

// Builds a kit that holds one of each listed kind. Most kinds become fields of the kit, so the
// order of the list is largely lost, and the order that KitRewards returns is its own.
PurchasableItem KitOf(const std::vector<KitType>& contents, std::vector<RewardData> rewards = {}) {
    PurchasableItem kit;
    kit.type = DonationType::Kit;
    // -1 means that the kit has no such item; another number would make KitRewards count one.
    kit.unitID = kit.camouflageID = kit.decalID = -1;
    for (const KitType type : contents) {
        switch (type) {
        case KitType::Unit: kit.unitID = 3; break;
        case KitType::Camouflage: kit.camouflageID = 7; break;
        case KitType::Decal: kit.decalID = 8; break;
        case KitType::Gold: kit.kitCurrencies.push_back({CurrencyType::Gold, 150}); break;
        case KitType::Silver: kit.kitCurrencies.push_back({CurrencyType::Silver, 15'000}); break;
        case KitType::Vip: kit.vipSeconds = 86'400; break;
        // A weapon has no field of its own: it is an entry among the rewards, told apart by its
        // type.
        case KitType::CoUnit: {
            RewardData weapon;
            weapon.type = RewardType::CoUnit;
            weapon.coUnit = 10008;
            kit.rewards.push_back(weapon);
            break;
        }
        default: break;
        }
    }
    // Extra rewards go after those made from the contents, which fixes the order that KitWeapons
    // reports.
    for (RewardData& reward : rewards) kit.rewards.push_back(reward);
    return kit;
}

TEST(KitRewards, PutTheMostValuableOfThreeInTheMiddleAndKeepOtherCountsInOrder) {
    using enum KitType;
    const auto anyWeapon = [](int) { return true; };
    const std::pair<std::vector<KitType>, std::vector<KitType>> cases[] = {
        {{Unit, Camouflage, Gold}, {Camouflage, Unit, Gold}},
        {{Camouflage, CoUnit, Vip}, {Camouflage, Vip, CoUnit}},
        {{Camouflage, Silver}, {Camouflage, Silver}},
        {{Unit, Camouflage, Decal, Gold}, {Unit, Camouflage, Decal, Gold}},
        {{}, {}},
    };
    // With three rewards the most valuable takes the middle: the unit ahead of camouflage and
    // gold, the VIP time ahead of camouflage and a weapon. Two or four stay in their usual order,
    // and an empty kit gives an empty list.
    for (const auto& [contents, shown] : cases) EXPECT_EQ(KitRewards(KitOf(contents), anyWeapon), shown);
}

TEST(KitRewards, CountOnlyWeaponRewardsThatTheCatalogueKnows) {
    RewardData money;
    money.type = RewardType::Money;
    money.coUnit = 10001;  // Another kind of reward that names a weapon all the same.
    RewardData unknown;
    unknown.type = RewardType::CoUnit;
    unknown.coUnit = 99'999;
    const PurchasableItem kit = KitOf({KitType::CoUnit}, {money, unknown});
    // KitWeapons goes by the reward type alone, so it skips the money that names 10001 but keeps
    // the unknown 99999. KitRewards asks the predicate as well, and is left with the one weapon
    // 10008.
    EXPECT_EQ(KitWeapons(kit), (std::vector{10008, 99'999}));
    EXPECT_EQ(KitRewards(kit, [](int id) { return id != 99'999; }), std::vector{KitType::CoUnit});
}

TEST(KitRewards, APackPictureGrowsWithTheAmountUpToTheLast) {
    const std::pair<std::int64_t, int> gold[] = {{50, 0}, {300, 0}, {301, 1}, {2'500, 2}, {250'000, 5}};
    // A limit belongs to the pack below it: 300 is still picture 0 and 301 is picture 1. However
    // large the amount, the index ends at the last picture.
    for (const auto& [amount, index] : gold) EXPECT_EQ(ItemKit::PackIndex(ItemKit::kGoldMax, amount), index) << amount;
    EXPECT_EQ(ItemKit::PackIndex(ItemKit::kSilverMax, 100'000), 0);
    EXPECT_EQ(ItemKit::PackIndex(ItemKit::kSilverMax, 2'000'000), 2);
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

/// A bank of VIP passes that a test can change under an open shop, and that notes what it is asked to sell.
class PassBank final : public SenderBase, public IBank {
public:
    // Replaces the goods without telling anyone; a test that wants an open shop to notice raises
    // BankItemsChanged itself.
    void SetPasses(const std::vector<std::string>& ids) {
        m_items.clear();
        for (const std::string& id : ids) {
            auto pass = std::make_shared<PurchasableItem>();
            pass->type = DonationType::Premium;
            pass->stringID = id;
            pass->isActive = true;
            // The list's size before the insertion sets the length, so the first ID lasts one day
            // and the twelfth twelve.
            pass->vipSeconds = 86'400 * (static_cast<int>(m_items.size()) + 1);
            pass->price = {CurrencyType::Gold, 10};
            m_items.insert(m_items.begin(), pass);  // Longest first, as the shop lists them.
        }
    }
    // Only notes the ID and hands nothing over. It hears the message because the fixtures
    // subscribe the bank to the UI.
    void Reaction(Message message, const Parameters& parameters) override {
        if (message == Message::BankBuyProductId) bought.push_back(parameters.Get<std::string>());
    }
    BankItems SaleItems() const override { return {}; }
    bool IsInitializedProgress() const override { return true; }
    bool Empty() const override { return m_items.empty(); }
    // Says yes to every type, although the list holds nothing but passes.
    bool TypeExists(DonationType) const override { return true; }
    bool AvailabilityCheckDonationType(CurrencyType) const override { return true; }
    void SendEventuiFullScreenSaleBankOffers(bool) override {}

    std::vector<std::string> bought;
};

class ShopWindow : public Testing::HangarTest {
protected:
    // The binding has to be set in the constructor, because HangarTest::SetUp builds the services
    // from these options.
    ShopWindow() {
        options.rebind = [this](Container& services) { services.Bind<IBank>().ToInstance(bank); };
    }
    void SetUp() override {
        // The goods come before the base SetUp, so the bank is stocked from the moment the game
        // starts. Subscribing has to wait until after it, when there is a UI to subscribe to.
        bank.SetPasses({"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12"});
        HangarTest::SetUp();
        Get<IUI>().AddSubscriber(bank);
        BKGUEManager::Layout(BKPage::Donation, PackEvent(BankPageRequest{.donation = DonationType::Premium}));
        RunSeconds(1);
    }
    static KelView& Info() { return ViewOf(KelWindow::Shop, "InfoPanel"); }

    PassBank bank;
};

TEST_F(ShopWindow, TheInfoButtonOfACardOpensItsPanelAndBuysNothing) {
    // Cards count from one in a script and run from the longest pass to the shortest: p12, then
    // p11, the ID expected below.
    Play("click Content/Shop#2/Info\nwait 0.5");
    EXPECT_TRUE(Info().IsOpened());
    EXPECT_TRUE(bank.bought.empty());
    Play("click InfoPanel/Buy\nwait 0.5");
    EXPECT_EQ(bank.bought, std::vector<std::string>{"p11"});
    EXPECT_FALSE(Info().IsOpened());
}

TEST_F(ShopWindow, ThePanelBuysWhatItShowsWhenTheCardsAreRebuiltUnderIt) {
    Play("click Content/Shop#3/Info\nwait 0.5");
    // The third card was p10. Its panel stays open while the list shrinks to p13 alone, so a panel
    // that looked its item up by card position would buy the wrong pass or none.
    bank.SetPasses({"p13"});
    Raise(KelEvent::BankItemsChanged);
    Play("click InfoPanel/Buy\nwait 0.5");
    EXPECT_EQ(bank.bought, std::vector<std::string>{"p10"});
}

TEST_F(ShopWindow, CardButtonsOfTheIndicesOfThePanelsButtonsBuyTheirOwnCard) {
    Play("click Content/Shop#1/Info\nwait 0.5");
    // GetChild counts from zero, so these cards hold the passes 12 - 6 = 6 and 12 - 11 = 1. The
    // panel stays open during both clicks and must not take them for its own buttons.
    for (const int card : {6, 11}) {
        auto& button =
            dynamic_cast<ProductCard&>(*KelGUI::GetWindowController(KelWindow::Shop)->GetChild(KelItem::Shop, card)).Button();
        ASSERT_EQ(button.View().index, card);
        button.View().Click();
        RunSeconds(0.3f);
    }
    EXPECT_EQ(bank.bought, (std::vector<std::string>{"p6", "p1"}));
    EXPECT_TRUE(Info().IsOpened()) << "neither closed nor bought from the panel";
}

TEST_F(ShopWindow, ACategoryThatItDoesNotOfferLeavesTheShownOne) {
    BKGUEManager::Layout(BKPage::Donation, PackEvent(BankPageRequest{.donation = DonationType::Equipment}));
    RunSeconds(1);
    // Nothing in this shop is equipment, so the twelve passes that were shown before must still be
    // there.
    EXPECT_EQ(KelGUI::GetWindowController(KelWindow::Shop)->FilterChildren(KelItem::Shop).size(), 12u);
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

/// The bank's window in the place of the shop's, over a bank of VIP passes alone.
class BankWindow : public Testing::HangarTest {
protected:
    // The overlay supplies the bank's window, and like the binding it must be set before SetUp
    // reads the options.
    BankWindow() {
        options.overlays.push_back(CheckoutFolder() / "tests/data/bank");
        options.rebind = [this](Container& services) { services.Bind<IBank>().ToInstance(bank); };
    }
    // A test stocks the bank before calling this, as the tabs are made from what it holds.
    void Open(const KelParams& param) {
        Get<IUI>().AddSubscriber(bank);
        BKGUEManager::Layout(BKPage::Donation, param);
        RunSeconds(1);
    }
    WndDonation& Window() { return dynamic_cast<WndDonation&>(*KelGUI::GetWindowController(KelWindow::Shop)); }

    PassBank bank;
};

TEST_F(BankWindow, StartsOnTheFirstTabThatItHasAndKeepsItForATabThatItHasNot) {
    bank.SetPasses({"p1", "p2"});
    // There are no sale items and hence no tab of offers, so the window falls back to its first
    // tab, the passes.
    Open(PackEvent(BankPageRequest{.donation = DonationType::Actions}));
    EXPECT_EQ(Window().Types(), std::vector{DonationType::Premium});
    EXPECT_EQ(Window().CurrentTab(), DonationType::Premium);
    Open(PackEvent(BankPageRequest{.donation = DonationType::Gold}));
    EXPECT_EQ(Window().CurrentTab(), DonationType::Premium);
    EXPECT_EQ(Window().FilterChildren(KelItem::Donation).size(), 2u);
    RunSeconds(2);  // Its countdown has no tab of offers to go to.
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

// Makes a sale that ends the given number of seconds from now, by the game's corrected clock; with
// 0 it has already ended. The 800 in the record is the new amount and survives the replacement of
// the price, which becomes what the player pays.
std::shared_ptr<BankOffers> GoldSale(int secondsLeft, Decimal price) {
    const int end = ToInt(IGameData::CorrectedCurrentTimeStamp()) + secondsLeft;
    auto offer = std::make_shared<BankOffers>(*Json::Parse(
        fmt::format(R"({{"id": "gold_medium", "endTime": {}, "price": {{"currency": "Gold", "value": 800}}}})", end)));
    offer->oldContentCount = {CurrencyType::Gold, 550};
    offer->price = {CurrencyType::Silver, price};
    offer->price.SetStringCurrency("USD");
    return offer;
}

/// The layout request of a full-screen sale.
KelParams SaleLayout(std::shared_ptr<IUIFullScreenSale> sale) {
    return LayoutEventOf(LayoutRequestEvent{.window = KelWindow::FullScreenSale},
                         WndFullScreenSaleSetup{.offer = std::move(sale)});
}

TEST_F(BankWindows, AFullScreenSaleShowsTheOldAndNewAmountsAndClosesWhenItEnds) {
    Raise(KelEvent::LayoutRequest, SaleLayout(GoldSale(2, Decimal(4.99))));
    // Half a second into a sale of two, the countdown shows the whole seconds that remain, 1.
    Play("wait 0.5\nexpect text \"550\"\nexpect text \"800\"\nexpect text \"4.99 USD\"\nexpect text \"00:00:01\"");
    RunSeconds(2);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::FullScreenSale));

    // A price of 0 is shown as "NULL" rather than as a free offer.
    Raise(KelEvent::LayoutRequest, SaleLayout(GoldSale(5, 0)));
    Play("wait 0.5\nexpect text \"NULL\"");
    // The window is closed and given time to go, so that the check after the next sale speaks of
    // that sale alone.
    KelGUI::Hide({KelWindow::FullScreenSale});
    RunSeconds(0.5f);
    Raise(KelEvent::LayoutRequest, SaleLayout(GoldSale(0, Decimal(4.99))));
    RunSeconds(1.2f);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::FullScreenSale)) << "one that has ended goes at the first tick";
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

class Products : public Testing::HangarTest {
protected:
    Products() { options.overlays.push_back(CheckoutFolder() / "tests/data/products"); }
};

TEST_F(Products, LoadInFileOrderAndLeaveOutWhatTheyCannotRead) {
    const auto& products = ProductDatabase::Instance().GetProducts(false);
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[1].Id, "vip_month");
    EXPECT_EQ(products[1].Type, StoreProductType::Subscription);
    ASSERT_EQ(products[1].IdOverrides.size(), 2u);
    EXPECT_EQ(products[1].IdOverrides[1].Store, Store::AppleAppStore);
    EXPECT_TRUE(products[2].IdOverrides.empty()) << "the override of an unknown store is dropped";
    const auto warnings = log.Warnings();
    EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& line) { return Contains(line, "unknown"); }), 2);

    // Adds a blank product at the end, hence index 3 below. GetProducts(true) leaves it out, so
    // that count stays at 3 while the full list has 4.
    ProductDatabase::Instance().AddProduct();
    EXPECT_EQ(ProductDatabase::Instance().GetProducts(false).size(), 4u);
    EXPECT_EQ(ProductDatabase::Instance().Serialize()["products"][3].Dump(), R"({"Id":"","Type":"Consumable","IdOverrides":[]})");
    EXPECT_EQ(ProductDatabase::Instance().GetProducts(true).size(), 3u);
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

TEST(VipDays, ADigitDrawsOnlyItsLitSegmentsSoNoneReadsAsAnother) {
    // Segments lit by each digit on a display of seven.
    constexpr int kLit[] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    for (int digit = 0; digit < 10; ++digit) {
        const auto file = Engine::CheckoutFolder() / fmt::format("data/resources/UI/Sprites/Hangar/prem_{}.svg", digit);
        // A file that cannot be read becomes an empty text with no paths, which matches no digit
        // and fails the test.
        const std::string picture = Engine::ReadWholeFile(file).value_or("");
        int paths = 0;
        // Counts the drawn shapes by their opening tags; each search starts one character past the
        // last find, or it would find the same tag for ever.
        for (std::size_t at = picture.find("<path"); at != std::string::npos; at = picture.find("<path", at + 1)) ++paths;
        EXPECT_EQ(paths, kLit[digit]) << digit;
        // An unlit segment must be left out altogether, not drawn faintly.
        EXPECT_EQ(picture.find("fill-opacity"), std::string::npos) << digit;
    }
}

}  // namespace
}  // namespace Orv
