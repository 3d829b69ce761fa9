/*
 * Checks the storage, loadout and hangar screens, from their small calculations up to purchases
 * and sales played through the real windows. The first four tests call free functions or value
 * types with tables of inputs and need no running game. The others start the game through a
 * fixture, drive it with short Play scripts of clicks, drags and waits, and then compare what the
 * player would see with what the services hold. Storage also records the messages sent on the UI
 * bus, so a test can count the requests made, while CountedStorage launches with server options
 * that a test may edit first. The waits in the scripts matter, because a window has to be open and
 * settled before the next command looks for something in it.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/unit_bought_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/page/wnd_panel_bot.h"
#include "game/menus/entity_info/description_text.h"
#include "game/menus/entity_info/panel_parameters.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/menus/items/item_bottom.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_layer/events/bottom_item_clicked_event.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "support/bus_recorder.h"
#include "support/game_edited_server.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using Testing::BusRecorder;

// These ids have to agree with the game data the fixtures load, as do the names the scripts click
// or expect, such as "Jackal" and "Steady hands".
constexpr int kWarden = 1;
constexpr int kJackal = 2;
constexpr int kFirstAidKit = 51;
constexpr int kSteadyHands = 170;

// Stands in for a real entity: Damage reads 0.25, Cooldown 18 and any other setting 0, so an
// expected text shows which setting was read. The colour is a parameter because white output is
// written differently.
DescriptionSources Sources(Color numbers) {
    return {
        .parameter = [](Setting s) { return s == Setting::Damage     ? 0.25f
                                            : s == Setting::Cooldown ? 18.0f
                                                                     : 0.0f; },
        .buffParameter = [](int id, Setting s) -> std::optional<float> {
            // Buff 5 knows Damage as 0.5, and buff 7 is known but reads zero. Any other id gives
            // nullopt, which has to stay distinct from zero: {B7P2} becomes 0, while {B99P2} is
            // kept as written.
            if (id == 5) return s == Setting::Damage ? 0.5f : 0.0f;
            if (id == 7) return 0.0f;
            return std::nullopt;
        },
        .numbersColor = numbers,
    };
}

TEST(DescriptionText, ReplacesThePlaceholdersThatItCanReadAndKeepsTheRest) {
    const Color amber = Color::FromHex(0xFFB020);
    // The number after P selects the setting: P2 reads Damage and P18 reads Cooldown. A percent
    // sign multiplies by 100 and the prefix goes in front, so {-P2%} turns 0.25 into -25%. Braces
    // without a readable number, such as {P} or {Bx}, pass through untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"Plain words.", "Plain words."},
        {"{P} {Bx} {abc}", "{P} {Bx} {abc}"},
        {"Hits {-P2%} harder", "Hits <color=#FFB020>-25%</color> harder"},
        {"{P18} s", "<color=#FFB020>18</color> s"},
        {"{B5P2%} and {B7P2}", "<color=#FFB020>50%</color> and <color=#FFB020>0</color>"},
        // The prefix of the buff form is greedy, and an upper-case B never falls back on the parameter form.
        {"{xB5P2}", "<color=#FFB020>0.5</color>"},
        {"{Bad P2}", "{Bad P2}"},
        {"{{P2}", "<color=#FFB020>0.25</color>"},
        // An unknown buff leaves its own placeholder and nothing else as written.
        {"{B99P2} then {P18}", "{B99P2} then <color=#FFB020>18</color>"},
    };
    for (const auto [text, shown] : cases) EXPECT_EQ(ParseDescriptionText(text, Sources(amber)), shown) << text;
    // With white numbers the expected text is the bare -25, carrying neither a colour tag nor the
    // percent sign that the amber case keeps.
    EXPECT_EQ(ParseDescriptionText("{-P2%}", Sources(Color::White())), "-25");
}

// The steps are anchored at the amount carried, not at zero, so the slider can always stand
// exactly on what the player has. Positions run from 0 to the maximum, and start is the position
// of the carried amount.
TEST(SliderRange, StepsThroughTheCapacityFromTheAmountCarried) {
    struct Case {
        float carried, capacity, step;
        int maximum, start;
        std::vector<float> amounts;
    };
    // With 5 of 10 and a step of 3, start is 2: position 0 would be 5 - 6 = -1 and is held at 0,
    // position 1 is 2, position 3 is 8, and position 4 would be 11 and is held at 10. With 6 of 10
    // the steps meet zero exactly, and only the top one is cut, from 12 to 10.
    const Case cases[] = {
        {5, 10, 3, 5, 2, {0, 2, 5, 8, 10, 10}},
        {6, 10, 3, 4, 2, {0, 3, 6, 9, 10}},
        {0, 10, 2.5f, 4, 0, {0, 2.5f, 5, 7.5f, 10}},
        {0, 1, 1, 1, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        const SliderRange range = SliderRange::Of({0, c.carried, c.capacity}, c.step);
        EXPECT_EQ(range.maximum, c.maximum) << c.carried << " of " << c.capacity;
        EXPECT_EQ(range.start, c.start) << c.carried << " of " << c.capacity;
        for (int p = 0; p < std::ssize(c.amounts); ++p) EXPECT_FLOAT_EQ(range.AmountAt(p), c.amounts[p]) << p;
    }
}

TEST(DiscountRibbon, ReadsThePercentOffAndNothingWhenThereIsNoPriceBefore) {
    // Halves go to the even neighbour: 3 of 8 is 62.5 percent off and reads 62, while 1 of 8 is
    // 87.5 and reads 88. The price before loses its fraction first, so 8.9 counts as 8 and gives
    // 62 again, and 0.5 counts as 0, which gives no percentage instead of a division by zero.
    const std::tuple<float, float, std::optional<int>> cases[] = {
        {70, 100, 30}, {3, 8, 62}, {1, 8, 88}, {3, 8.9f, 62}, {5, 0.5f, std::nullopt}, {0, 0, std::nullopt},
    };
    for (const auto& [price, before, percent] : cases)
        EXPECT_EQ(DiscountPercent(price, before), percent) << price << " " << before;
}

// Near an end the result must be exactly 0 or 1, already at 1 and at 18 of 20. For the middle only
// a band from 0.4 to 0.6 is required, so the formula in between may change without breaking this
// test.
TEST(CarouselPosition, ScrollsToItsEndsNearThemAndInBetweenElsewhere) {
    EXPECT_EQ(CarouselPosition(3, 4, 20, 320, 1920, 0), 0);
    EXPECT_EQ(CarouselPosition(18, 20, 20, 320, 1920, 0), 1);
    EXPECT_EQ(CarouselPosition(1, 20, 20, 320, 1920, 0), 0);
    const float middle = CarouselPosition(10, 20, 20, 320, 1920, 0);
    EXPECT_GT(middle, 0.4f);
    EXPECT_LT(middle, 0.6f);
}

// Runs a test in the hangar with a recorder subscribed to the UI for its whole length. Tests clear
// the recorder just before the action they measure, since the clicks leading there may send
// messages too.
class Storage : public Testing::HangarTest {
protected:
    void SetUp() override {
        HangarTest::SetUp();
        // The base set-up comes first because the UI service is fetched here, and TearDown goes
        // the opposite way, removing the recorder before the base class takes the game down.
        Get<IUI>().AddSubscriber(recorder);
    }
    void TearDown() override {
        Get<IUI>().RemoveSubscriber(recorder);
        HangarTest::TearDown();
    }

    static std::string ValueOf(const std::string& button) {
        return ViewOf(KelWindow::EntityInfo, button).GetWidget("Value")->Text();
    }
    IMainData& Data() { return Get<IMainData>(); }

    BusRecorder recorder;
};

TEST_F(Storage, BuyingAnItemThatIsNotCountedIgnoresTheSliderOfTheLastCountedOne) {
    // Dragging the slider to the left prepares a sale of the three first aid kits, worth 180, and
    // leaves the window without confirming it. That unfinished amount is what must not reach the
    // next item.
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick Supports/Equipment#1\nwait window EntityInfo\nwait 1\n"
         "drag AmountSlider -300 0\nwait 0.5\nexpect text \"+180\"\nclick PanelTop/Back\nwait window Loadout\nwait 0.5\n"
         "click Additional/Equipment#3\nwait window EntityInfo\nwait 1\nexpect text \"Steady hands\"");
    recorder.Clear();
    const auto silver = Get<IProfile>().Balance().Silver();
    Play("click \"Buy\"\nwait 1");
    const auto bought = recorder.Of(Message::BuyConsumable);
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].Get<int>(1), kSteadyHands);
    // The field at index 3 has to be 0 for an item that is not counted. Together with the single
    // message and the 1200 silver taken, it shows that nothing of the earlier drag went into the
    // request.
    EXPECT_EQ(bought[0].Get<int>(3), 0);
    EXPECT_EQ(Get<IProfile>().Balance().Silver(), silver - 1200);
    EXPECT_EQ(Data().GetUnitHangar(kWarden)->GetInstalledConsumable(kSteadyHands)->Amount().Current(), 1);
    // Still three kits, so moving the slider and going back sold nothing.
    EXPECT_EQ(Data().GetUnitHangar(kWarden)->GetInstalledConsumable(kFirstAidKit)->Amount().Current(), 3);
}

TEST_F(Storage, AConfirmWhileThePurchaseIsOnItsWayBuysNothingMore) {
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick Additional/Equipment#3\nwait window EntityInfo\nwait 1\n"
         "expect text \"Steady hands\"");
    recorder.Clear();
    // The balance is read right before the purchase, so the check below measures the price of this
    // one item and does not depend on the starting wallet.
    const auto silver = Get<IProfile>().Balance().Silver();
    // The pad's button takes the focus to Buy as it wakes the gamepad, and would press it again.
    Play("click \"Buy\"\nexpect window Locker\ntap PadSouth\nwait 1");
    // Both the request and the payment have to happen once: a second press that got through would
    // show as a second message or as 2400 silver gone.
    EXPECT_EQ(recorder.Of(Message::BuyConsumable).size(), 1U);
    EXPECT_EQ(Get<IProfile>().Balance().Silver(), silver - 1200);
    Play("expect text \"Sell\"");
}

TEST_F(Storage, ASoldierFromOutsideTheOrderTakesTheSlotAndTheDisplacedOneGoesToTheEnd) {
    // The order is written before the loadout opens. Jackal is owned but stands in no set, so
    // equipping him is an insertion and not a swap of two slots: {Warden} becomes {Jackal,
    // Warden}.
    Data().State().installedUnitsOrder = {kWarden};
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick \"Soldier\"\nwait window EntityInfo\nwait 1\n"
         "click PanelTop/Tab#2\nwait 0.5\nclick \"Jackal\"\nwait 0.5\nclick \"Equip\"\nwait 1");
    EXPECT_EQ(Data().State().installedUnitsOrder, (std::vector{kJackal, kWarden}));
    EXPECT_EQ(Get<IUI>().CurrentUnit()->ID(), kJackal);
}

// An empty set is filled by a soldier bought for it; one already owned is offered no Equip there.
TEST_F(Storage, AnEmptySetStartsAtASpareSoldierAndOffersHimNoEquip) {
    // Leaves Jackal as the owned soldier outside the sets, which makes the second set empty and
    // him the one it should open on.
    Data().State().installedUnitsOrder = {kWarden};
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick LoadoutSet#2\nwait 0.5\nclick \"Soldier\"\n"
         "wait window EntityInfo\nwait 1\nclick PanelTop/Tab#2\nwait 0.5");
    ASSERT_EQ(Get<IUI>().CurrentEntity()->ID(), kJackal) << "the soldier who stands in no set";
    Play("expect no text \"Equip\"");
    // Looking at the empty set must not fill it: the order is the same as before the visit.
    EXPECT_EQ(Data().State().installedUnitsOrder, (std::vector{kWarden}));
}

TEST_F(Storage, AnEmptySetStartsAtTheFirstSoldierToBuyAndElseAtTheFirstOfItsFaction) {
    constexpr int kBulwark = 3;
    // With Jackal in the only filled set, Warden is the spare soldier and also the first of his
    // faction, so the second half of the test can tell a soldier to buy from a spare one.
    Data().State().installedUnitsOrder = {kJackal};
    // Opens the soldiers from the empty second set, notes which one is shown and walks back to the
    // hangar, so it can be run twice in one test.
    const auto openEmptySet = [this] {
        // Tabs are numbered one above the faction's value, so a Bloc of 1 opens Tab#2.
        const int wardensTab = static_cast<int>(Data().GetUnitHangar(kWarden)->Bloc()) + 1;
        Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick LoadoutSet#2\nwait 0.5\nclick \"Soldier\"\n"
             "wait window EntityInfo\nwait 1\nclick PanelTop/Tab#" +
             std::to_string(wardensTab) + "\nwait 0.5");
        // Taken while the window is still open, before the way back can change the current entity.
        // If there is none, the lambda returns kNone and the comparison fails with a readable id.
        const IUIEntity* shown = Get<IUI>().CurrentEntity();
        Play("click PanelTop/Back\nwait window Loadout\nwait 1\nclick PanelTop/Back\nwait window Hangar\nwait 0.5");
        return shown ? shown->ID() : BKController::kNone;
    };
    EXPECT_EQ(openEmptySet(), kWarden) << "none to buy: the first, though another is to research";
    // Examined is the state in which a soldier can be bought. This is the only change between the
    // two visits, so the different result comes from it alone.
    Data().GetUnitHangar(kBulwark)->SetStatus(Status::Examined);
    EXPECT_EQ(openEmptySet(), kBulwark) << "the one to buy, though a spare one stands first";
}

// An item's cell of an empty set opens the soldiers of the faction shown before; the soldier's own cell those of his.
TEST_F(Storage, AnEmptySetsCellsOpenTheSoldiersAndOnlyTheSoldiersCellPicksTheFaction) {
    Data().State().installedUnitsOrder = {kWarden};
    IUI& ui = Get<IUI>();
    // Read before the empty set is chosen, while the current unit is still the soldier in the
    // filled set. The other faction is then picked so that it always differs from his.
    const GameFaction own = ui.CurrentUnit()->Bloc();
    const GameFaction other = own == GameFaction::SDT ? GameFaction::MAF : GameFaction::SDT;
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick LoadoutSet#2\nwait 0.5");
    ASSERT_TRUE(ui.EmptySetSelected());
    // Set after the empty set is selected and before the click, so the item cell is seen to keep
    // the filter it finds. The soldier's cell later has to put the soldier's own faction back.
    ui.Filters().faction = other;
    Play("click Supports/Equipment#1\nwait window EntityInfo\nwait 1");
    EXPECT_EQ(ui.CurrentEntityType(), EntityType::Unit);
    EXPECT_EQ(ui.Filters().faction, other);
    Play("click PanelTop/Back\nwait window Loadout\nwait 1\nclick LoadoutSet#2\nwait 0.5\nclick \"Soldier\"\n"
         "wait window EntityInfo\nwait 1");
    EXPECT_EQ(ui.Filters().faction, own);
}

TEST_F(Storage, OnlyAnExplicitSaleOfTheFavouriteSoldierClearsTheFavourite) {
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick \"Soldier\"\nwait window EntityInfo\nwait 1");
    IUI& ui = Get<IUI>();
    ui.SetFavoriteSet(0);
    IUIUnit& warden = *Data().GetUnitHangar(kWarden);
    // The same message reports research, purchase and sale, told apart by isOwned. Here the field
    // is left out, and that must not be taken for false, or a research would clear the favourite.
    Raise(KelEvent::UnitBought, PackEvent(UnitBoughtMessage{.unit = &warden}));
    EXPECT_EQ(ui.FavoriteSet(), 0) << "a research";
    Raise(KelEvent::UnitBought, PackEvent(UnitBoughtMessage{.unit = &warden, .isOwned = true}));
    EXPECT_EQ(ui.FavoriteSet(), 0) << "a purchase";
    Raise(KelEvent::UnitBought, PackEvent(UnitBoughtMessage{.unit = &warden, .isOwned = false}));
    // An explicit false is the only one of the three messages that resets the favourite, to -1.
    EXPECT_EQ(ui.FavoriteSet(), -1) << "a sale";
}

TEST_F(Storage, ASoldierNotOwnedOffersItsModulesForUpgrade) {
    // A rank at which the Bulwark is no longer locked.
    Play(
        "seed wallet 50000 500 20000\nclick \"Loadout\"\nwait window Loadout\nwait 1\nclick \"Soldier\"\nwait window EntityInfo\n"
        "wait 1");
    EXPECT_TRUE(ViewOf(KelWindow::EntityInfo, "Upgrade").Owner().IsActive());
    // The soldier looked at becomes the current one before the player owns him.
    constexpr int kBulwark = 3;
    IUIUnit& bulwark = *Data().GetUnitHangar(kBulwark);
    // The two events are raised by hand in place of clicks on the list: the first selects the unit
    // in the hangar, the second reports its item as clicked.
    Raise(KelEvent::UnitHangarSelected, {kBulwark});
    Raise(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.item = &bulwark}));
    RunSeconds(0.5f);
    ASSERT_EQ(Get<IUI>().CurrentUnit()->ID(), kBulwark);
    // Guards the premise: if Bulwark were already bought, the checks below would say nothing about
    // a soldier not owned.
    ASSERT_NE(bulwark.Status(), Status::Bought);
    EXPECT_TRUE(ViewOf(KelWindow::EntityInfo, "Upgrade").Owner().IsActive());
    ViewOf(KelWindow::EntityInfo, "Upgrade").Click();
    RunSeconds(0.5f);
    EXPECT_EQ(Get<IUI>().CurrentEntityType(), EntityType::UnitModule);
}

TEST_F(Storage, AnAttachmentPageOpenedFromASoldiersUpgradesShowsAnAttachment) {
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick \"Soldier\"\nwait window EntityInfo\nwait 1\nclick "
         "\"Upgrade\"\nwait 1");
    // Pins the starting state: the last page showed a unit module, a different type from the
    // attachment that has to appear at the end.
    ASSERT_EQ(Get<IUI>().CurrentEntityType(), EntityType::UnitModule);
    // Goes straight to the hangar page instead of clicking back through the windows.
    BKGUEManager::Layout(BKPage::Hangar);
    RunSeconds(1);
    Play("click Hangar/Weapon/Attachments\nwait window WeaponModules\nwait 1\nclick WeaponModules/Top/WeaponModule#1/BgrUp\nwait "
         "1");
    ASSERT_NE(Get<IUI>().CurrentEntity(), nullptr);
    EXPECT_EQ(Get<IUI>().CurrentEntity()->EntityType(), EntityType::WeaponModule);
}

TEST_F(Storage, AnotherWeaponIsComparedWithTheOneCarriedByTheBetterAndTheWorse) {
    Play("click Weapon/WeaponCard\nwait window EntityInfo\nwait 1\nexpect selected Bottom#1\nclick \"KR-40 Badger\"\nwait 0.5");
    const auto& window = dynamic_cast<WndEntityInfo&>(*KelGUI::GetWindowController(KelWindow::EntityInfo));
    const UIColors& colors = Get<IUI>().Colors();
    // Maps a row's caption to its change and colour. Only rows with a visible change are entered,
    // so a caption that is absent means the row shows no difference.
    std::map<std::string, std::pair<std::string, Color>> changes;
    for (const auto& row : window.Rows()) {
        KelWidget& delta = *row->View().GetWidget("ValueDelta");
        if (delta.Owner().IsActive()) changes[row->View().GetWidget("Text")->Text()] = {delta.Text(), delta.Color()};
    }
    // 25 against 20 damage, 520 against 620 rounds a minute, and a longer reload, which is worse.
    EXPECT_EQ(changes["Damage"], std::pair(std::string("+5"), colors.positive));
    EXPECT_EQ(changes["Rate of fire"], std::pair(std::string("-100"), colors.negative));
    // The colour follows better or worse, not the sign: a longer reload has a plus and is still
    // negative, while the plus on damage is positive.
    EXPECT_EQ(changes["Reload"], std::pair(std::string("+0.30"), colors.negative));
    EXPECT_FALSE(changes.contains("Magazine"));
}

// The caption follows the unit's state: an owned one can be sold, one open to research offers
// that, and a locked one is named as such on a button faded to 0.2.
TEST_F(Storage, TheComparisonPanelOffersWhatCanBeDoneWithItsUnitAndAsksTheStoreOnAPress) {
    const auto source = World::Current().GetResources().Load<Template>("UI/Parts/PanelCompare");
    auto& panel = dynamic_cast<PanelCompare&>(*KelGUI::GetWindowController(KelWindow::Hangar)->AddChild(source));
    RunSeconds(0.5f);
    SceneObject& action = *panel.Owner().FindDescendant("Action");
    // Looks the text up at each call, so it reads the caption as it stands after the latest Set.
    const auto caption = [&] { return action.GetComponent<KelView>()->GetWidget("Text")->Text(); };

    panel.Set(PackEvent(PanelCompareSetup{.unit = Data().GetUnitHangar(kWarden)}));
    RunSeconds(0.5f);
    EXPECT_EQ(caption(), "Sell");
    EXPECT_FALSE(panel.Owner().FindDescendant("Parameters")->GetComponent<PanelParameters>()->Rows().empty());

    constexpr int kBulwark = 3;
    panel.Set(PackEvent(PanelCompareSetup{.unit = Data().GetUnitHangar(kBulwark)}));
    RunSeconds(0.5f);
    EXPECT_EQ(caption(), "Research");
    EXPECT_FLOAT_EQ(action.GetComponent<KelView>()->Controller().CanvasGroup().Alpha(), 1);

    constexpr int kKestrel = 5;
    panel.Set(PackEvent(PanelCompareSetup{.unit = Data().GetUnitHangar(kKestrel)}));
    RunSeconds(0.5f);
    EXPECT_EQ(caption(), "Locked");
    EXPECT_FLOAT_EQ(action.GetComponent<KelView>()->Controller().CanvasGroup().Alpha(), 0.2f);

    recorder.Clear();
    // The panel still holds the locked Kestrel. The faded button takes the press all the same and
    // sends one BuyUnit with his id, leaving the decision to the store.
    Play("click Hangar/Action\nwait 0.5");
    const auto asked = recorder.Of(Message::BuyUnit);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].Get<int>(), kKestrel);
}

TEST_F(Storage, TheParameterListDropsTheAbsorptionRowAndWritesItsNumbersToTwoDecimals) {
    Play("click Weapon/WeaponCard\nwait window EntityInfo\nwait 1");
    auto& panel = *Part(KelWindow::PanelBot, "Parameters").GetComponent<PanelParameters>();
    // The three numbers of a value are minimum, current and maximum. The absorption entry stands
    // second on purpose: once it is dropped, the rows after it have to close up, so Armour is row
    // 1.
    const std::vector<UIParameter> list{
        {.parameterName = Setting::HP, .value = {0, 3.27f, 10}, .deltaValue = 0.05f},
        {.parameterName = Setting::DefaultDamageAbsorption, .value = {0, 1, 1}},
        {.parameterName = Setting::Armor, .value = {0, 2, 4}, .deltaValue = 0.3f},
        {.parameterName = Setting::MovingSpeed, .value = {0, 4, 8}, .deltaValue = -1},
    };
    panel.UpdateUI(&list);
    RunSeconds(0.5f);
    ASSERT_EQ(panel.Rows().size(), 3U);
    const auto text = [&](int row, const char* widget) { return panel.Rows()[row]->View().GetWidget(widget)->Text(); };
    // The list beside a weapon gives every number to two decimals, as the weapon's own panel does, losses among them.
    const std::tuple<int, const char*, const char*, const char*> rows[] = {
        {0, "Health", "3.27", "+0.05"}, {1, "Armour", "2.00", "+0.30"}, {2, "Speed", "4.00", "-1.00"}};
    for (const auto& [row, name, value, change] : rows) {
        EXPECT_EQ(text(row, "Text"), name);
        EXPECT_EQ(text(row, "Value"), value) << name;
        EXPECT_EQ(text(row, "Change"), change) << name;
    }
    // The gain bar reaches the new total, (2 + 0.3) / 4 = 0.575 of the maximum.
    EXPECT_FLOAT_EQ(panel.Rows()[1]->View().GetWidget("BarDeltaPositive")->FillAmount(), 2.3f / 4);
    // The loss is measured against the current value, 1 of 4, and not against the maximum of 8,
    // which would give 0.125.
    EXPECT_FLOAT_EQ(panel.Rows()[2]->View().GetWidget("BarDeltaNegative")->FillAmount(), 0.25f);

    const std::vector<UIParameter> none;
    panel.UpdateUI(&none);
    EXPECT_TRUE(panel.Rows().empty());
    EXPECT_EQ(panel.View().GetWidget("Debug")->Text(), "RECEIVED EMPTY LIST");
    EXPECT_FLOAT_EQ(panel.CanvasGroup().Alpha(), 1) << "an emptied list stays where it stands";
}

// For tests that need other server data. The game is started inside the test by LaunchWithOptions,
// because the options have to be edited before the launch, and the script then includes
// new_player.
class CountedStorage : public Testing::EditedServerTest {};

TEST_F(CountedStorage, TheSaleOfAStepShowsWhatTheStorePaysForIt) {
    // Three kits to a step: the store pays for one step, not for three kits.
    LaunchWithOptions([](Json& options) {
        for (Json& item : options["TanksData"]["consumables"].Items()) {
            if (item["id"].AsInt() == kFirstAidKit) item["amount"] = Parsed(R"({"type": 0, "value": 3})");
        }
    });
    Play("include new_player");
    const auto silver = Get<IProfile>().Balance().Silver();
    // The same drag shows +180 in the unedited game, where the three kits are sold one by one.
    // Here they form a single step worth 60, and the absence of +180 shows that the price is not
    // multiplied by the kits in it.
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick Supports/Equipment#1\nwait window EntityInfo\n"
         "wait 1\ndrag AmountSlider -300 0\nwait 0.5\nexpect text \"+60\"\nexpect no text \"+180\"\nclick \"Sell\"\nwait 1");
    EXPECT_EQ(Get<IProfile>().Balance().Silver(), silver + 60);
}

TEST_F(CountedStorage, TheSliderOfAnItemAboveThePlayersLevelOffersAPurchaseThatTheServerRefuses) {
    // The empty edit keeps the options as they are.
    LaunchWithOptions([](Json&) {});
    Play("include new_player\nclick \"Loadout\"\nwait window Loadout\nwait 1\nclick Supports/Equipment#2\n"
         "wait window EntityInfo\nwait 1\nexpect text \"Unlocks at level 2\"\ndrag AmountSlider 300 0\nwait 0.5");
    const Engine::SceneObject& window = KelGUI::GetWindowController(KelWindow::EntityInfo)->Owner();
    // The level text and an active Buy button stand side by side: the client does not hold the
    // purchase back, so the refusal has to come from the server.
    EXPECT_TRUE(Engine::Handle<Engine::SceneObject>(window.FindDescendant("Buy"))->IsActive());
    const auto silver = Get<IProfile>().Balance().Silver();
    Play("click \"Buy\"");
    RunSeconds(1);
    // Both errors must have been logged, the server's reason and the client's report of the
    // refused request. After them the silver is unchanged and the window still open.
    EXPECT_TRUE(log.TakeErrors("CANT_INSTALL_CONSUMABLE"));
    EXPECT_TRUE(log.TakeErrors("The server refused BuyConsumable"));
    EXPECT_EQ(Get<IProfile>().Balance().Silver(), silver);
    Play("expect window EntityInfo\nexpect text \"Unlocks at level 2\"");
}

TEST_F(CountedStorage, AParameterThatTheComparedSoldierLacksIsShownWithoutAChange) {
    constexpr int kBulwark = 3;
    LaunchWithOptions([](Json& options) {
        for (Json& unit : options["TanksData"]["tanks"].Items()) {
            if (unit["id"].AsInt() != kBulwark) continue;
            // Settings are a list, so Armor is found by its name. Giving it to Bulwark alone makes
            // it a parameter for which the compared soldier has no value to subtract.
            for (Json& setting : unit["settings"].Items()) {
                if (setting["name"] == "Armor") setting["value"] = Parsed(R"({"min": 0, "current": 10, "max": 10})");
            }
        }
    });
    Play("include new_player\nclick \"Loadout\"\nwait window Loadout\nwait 1\nclick \"Soldier\"\nwait window EntityInfo\n"
         "wait 1\nclick \"Bulwark\"\nwait 0.5");
    const auto& window = dynamic_cast<WndEntityInfo&>(*KelGUI::GetWindowController(KelWindow::EntityInfo));
    std::map<std::string, std::string> changes;
    for (const auto& row : window.Rows()) {
        KelWidget& delta = *row->View().GetWidget("ValueDelta");
        // A hidden change is stored as an empty string, so leftover text in an inactive widget is
        // not mistaken for a shown one.
        changes[row->View().GetWidget("Text")->Text()] = delta.Owner().IsActive() ? delta.Text() : "";
    }
    EXPECT_EQ(changes["Armour"], "");
    // A parameter that both soldiers have still shows its difference, which proves that the
    // comparison itself took place.
    EXPECT_EQ(changes["Health"], "+30");
}

TEST_F(Storage, AnAttachmentIsPricedForTheMainWeaponWhileTheKnifeIsStillTheShownEntity) {
    constexpr int kForegrip = 3700;
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick \"K-1 Talon\"\nwait window EntityInfo\nwait 1");
    BKGUEManager::Layout(BKPage::Hangar);
    RunSeconds(1);
    Play("click Hangar/Weapon/Attachments\nwait window WeaponModules\nwait 1");
    // The premise of the test: the attachments page is open, yet the current entity is still the
    // knife, so a price worked out from the current entity would be for the wrong weapon.
    ASSERT_EQ(Get<IUI>().CurrentEntity()->EntityType(), EntityType::WeaponMelee);
    const IConsumableEntity& foregrip = *Data().GetConsumableByID(kForegrip);
    EXPECT_EQ(foregrip.CurrentPrice(), CurrencyValue(CurrencyType::Silver, 1100));
    // Selling returns half of the price, 550 of 1100, so both figures have to be based on the main
    // weapon.
    EXPECT_EQ(foregrip.SellPrice(), CurrencyValue(CurrencyType::Silver, 550));
}

}  // namespace
}  // namespace Orv
