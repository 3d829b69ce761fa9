/*
 * Places one tank tree node in the hangar, hands it setup events and reads back which of its
 * widgets are active and in what colour. The fixture's node is the component of an object placed
 * after the hangar has been entered, so the units with the wanted status can be taken from the
 * loaded catalogue. Widgets are looked up by name in the node's view, which ties the tests to the
 * names in the layout.
 */
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/menus/tree/item_tank_tree.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

class TankTreeNode : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        EnterHangar();
        node = Place(R"({"base": "UI/Items/Tree/TankTree"})").GetComponent<ItemTankTree>();
    }

    bool Shown(const std::string& widget) { return node->View().GetWidget(widget)->Owner().IsActive(); }
    Color ColorOf(const std::string& widget) { return node->View().GetWidget(widget)->Color(); }

    // Returns the first unit in catalogue order with this status, or null. The bought case asserts
    // on null, while the locked case skips its checks.
    IUnitHangar* UnitWith(Status status) {
        for (IUnitHangar* unit : Get<IMainData>().Units()) {
            if (unit->Status() == status) return unit;
        }
        return nullptr;
    }

    ItemTankTree* node = nullptr;
};

TEST_F(TankTreeNode, ANameOfFourteenCharactersIsShownWhole) {
    EXPECT_EQ(ItemTankTree::ShortName("Fourteen chars"), "Fourteen chars");
    // The name has 15 characters, so 14 are kept and three dots follow.
    EXPECT_EQ(ItemTankTree::ShortName("Fifteen letters"), "Fifteen letter...");
    // The cut counts characters and not bytes: the Ü takes two bytes in UTF-8, yet 14 letters
    // remain before the dots.
    EXPECT_EQ(ItemTankTree::ShortName("Überfallkommando"), "Überfallkomman...");
}

TEST_F(TankTreeNode, ABoughtUnitShowsItsMarkAndHidesThePriceUnlessAsked) {
    IUnitHangar* bought = UnitWith(Status::Bought);
    ASSERT_NE(bought, nullptr);
    node->Setup(PackEvent(ItemTankTreeSetup{.unit = bought}));
    EXPECT_TRUE(Shown("Bought") && Shown("Name") && Shown("Image"));
    EXPECT_FALSE(Shown("Locked") || Shown("Text") || Shown("GradientPrice"));
    EXPECT_EQ(ColorOf("Background"), (Color{27 / 255.0f, 80 / 255.0f, 100 / 255.0f, 1}));
    // The unit found first may be premium or not, so the expected name colour, yellow or light
    // grey, is chosen from the unit itself.
    EXPECT_EQ(ColorOf("Name"), bought->IsPremium() ? (Color{1, 235 / 255.0f, 4 / 255.0f, 1})
                                                   : (Color{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1}));
    // The same node is set up again for the same unit; being chosen is what brings up the price
    // gradient.
    node->Setup(PackEvent(ItemTankTreeSetup{.unit = bought, .isChosen = true}));
    EXPECT_TRUE(Shown("GradientPrice"));
}

TEST_F(TankTreeNode, ALockedUnitShowsItsLockAndAnEmptyNodeOnlyItsLine) {
    if (IUnitHangar* locked = UnitWith(Status::Locked)) {
        node->Setup(PackEvent(ItemTankTreeSetup{.unit = locked}));
        EXPECT_TRUE(Shown("Locked") && Shown("GradientPrice"));
        EXPECT_FALSE(Shown("Bought"));
        EXPECT_EQ(ColorOf("Background"), (Color{14 / 255.0f, 38 / 255.0f, 45 / 255.0f, 1}));
    }
    // An empty event must switch off what an earlier setup turned on, here the locked unit's
    // widgets if one was found.
    node->Setup({});
    EXPECT_FALSE(Shown("Name") || Shown("Image") || Shown("GradientTank") || Shown("GradientPrice"));
}

TEST_F(TankTreeNode, AClickAnywhereTogglesTheEye) {
    std::vector<bool> toggles;
    const auto subscription = node->OnEyeToggled.Subscribe([&](ItemTankTree& item, bool on) {
        EXPECT_EQ(&item, node);
        toggles.push_back(on);
    });
    node->View().Click();
    // The whole list is compared, so a second toggle from a single click would fail too.
    EXPECT_EQ(toggles, std::vector<bool>{true});
}

}  // namespace
}  // namespace Testing
