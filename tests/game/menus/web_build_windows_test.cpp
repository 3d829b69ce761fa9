/*
 * Drives the two windows by script, from the placeholder page to the store list and back, then on
 * to the account window. The overlay folder is added to the options before the first script runs,
 * so that the scripts meet the test's own templates.
 */
#include "engine/assets/checkout.h"
#include "engine/window/window.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

/// The web build's two windows, laid over the game from templates of the test's own.
class WebBuildWindowsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        options.overlays.push_back(Engine::CheckoutFolder() / "tests/data/web_build");
        Play("include new_player");
        Play("show page CapWebGL");
    }
};

TEST_F(WebBuildWindowsTest, ThePlaceholderLeadsToTheAccountAndTheStoresWhichOpenTheirPagesOrGoBack) {
    ASSERT_TRUE(KelGUI::WindowExists(KelWindow::CapWebGL));
    Play("click \"Other\"\nwait 0.5");
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::SelectPlatformCapWebGL));
    Play("click \"Stores\"\nwait window SelectPlatformCapWebGL\nwait 0.5");
    // Checked before the second store is clicked, because that click sets the last opened address.
    Play("click \"Seventh\"\nwait 0.3");
    EXPECT_EQ(System<Window>().LastOpenedUrl(), "");
    Play("click \"Second store\"\nwait 0.3");
    EXPECT_EQ(System<Window>().LastOpenedUrl(), "https://stores.example/2");
    // The store list has to be gone and the placeholder back before "Account" can be clicked
    // there.
    Play("click \"Back\"\nwait no window SelectPlatformCapWebGL\nwait window CapWebGL\nwait 1");
    Play("click \"Account\"\nwait window SocialCapWebGL");
}

}  // namespace
}  // namespace Orv
