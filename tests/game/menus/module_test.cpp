/*
 * Checks the module window: the colours and sizes of its level bars, and an upgrade from its
 * delivery to a finish paid in gold. The fixture shares the module objects with the game, so a
 * test changes a level or the number of levels directly and then raises an event to make the
 * window show it.
 */
#include "engine/canvas/image.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/equipment/wnd_module.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/theme.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

/// The module window on the current soldier's modules, which no screen of the game opens.
class ModuleWindow : public Testing::HangarTest {
protected:
    void SetUp() override {
        HangarTest::SetUp();
        modules = Get<IUI>().UnitModules();
        // The tests index modules 0 and 1. A fatal failure in SetUp keeps the test body from
        // running on a shorter list.
        ASSERT_GE(modules.size(), 2);
        Raise(KelEvent::LayoutRequest, {KelWindow::Module});
    }
    WndModule& Window() const { return dynamic_cast<WndModule&>(*KelGUI::GetWindowController(KelWindow::Module)); }
    std::vector<std::string> BarColours() const {
        const std::pair<const char*, std::string> names[] = {
            {"success", "current"}, {"accent", "next"}, {"raisedBright", "later"}};
        std::vector<std::string> colours;
        // A bar in none of the three theme colours adds no name, so the list comes out short and
        // the comparison fails.
        for (const auto& bar : Window().Bars()) {
            for (const auto& [theme, name] : names) {
                if (bar->Color() == ThemeColor(theme)) colours.push_back(name);
            }
        }
        return colours;
    }

    std::vector<std::shared_ptr<VehicleModule>> modules;
};

TEST_F(ModuleWindow, ColoursTheLevelsBarsByProgress) {
    using testing::ElementsAre;
    EXPECT_THAT(BarColours(), ElementsAre("next", "later", "later", "later", "later"));
    // Levels count from zero: level 0 fills the first bar and level 4 all five. Before this call
    // no level is held, so the first bar is the next one.
    modules[0]->SetLevel(0);
    Raise(KelEvent::ModuleUpgraded);
    EXPECT_THAT(BarColours(), ElementsAre("current", "next", "later", "later", "later"));
    modules[0]->SetLevel(4);
    Raise(KelEvent::ModuleUpgraded);
    EXPECT_THAT(BarColours(), ElementsAre("current", "current", "current", "current", "current"));
    Play("expect text \"Fully upgraded\"\nshot module_full\nresize 1920 1080\nshot module_full_1080");
}

TEST_F(ModuleWindow, BuildsBarsAnewOnlyForAnotherNumberOfLevels) {
    // The bars are compared as pointers, so equality means the same objects were kept and not
    // merely similar ones made.
    const auto first = Window().Bars();
    Raise(KelEvent::ModuleTypeSelected, {1});
    EXPECT_EQ(Window().Bars(), first);

    modules[1]->Levels().resize(3);
    Raise(KelEvent::ModuleUpgraded);
    ASSERT_EQ(Window().Bars().size(), 3);
    // 656 units of room: gaps of min(12, 656 / 18) and bars four gaps wide, two gaps from the edge.
    EXPECT_EQ(Window().Spacing(), 12);
    EXPECT_EQ(Window().BarWidth(), 48);
    // The second bar stands at 84: 24 from the edge, 48 for the first bar and a gap of 12.
    EXPECT_EQ(Window().Bars()[1]->Rect().AnchoredPosition().x, 12 + 48 + 24);
}

TEST_F(ModuleWindow, AnUpgradeCountsDownAndQuickenFinishesItForGold) {
    const std::int64_t gold = Get<IProfile>().Balance().Gold();
    Play("shot module\nclick Card/Action\nwait 1\nexpect text \"Delivery\"\nshot module_delivery");
    EXPECT_TRUE(modules[0]->InProgress());
    // The same button has two roles: it starts the upgrade, and during the delivery it finishes it
    // at once.
    Play("click Card/Action\nwait 1");
    EXPECT_FALSE(modules[0]->InProgress());
    EXPECT_EQ(modules[0]->CurrentLevel().Current(), 0);
    EXPECT_LT(Get<IProfile>().Balance().Gold(), gold);
    EXPECT_THAT(BarColours(), testing::ElementsAre("current", "next", "later", "later", "later"));
}

}  // namespace
}  // namespace Orv
