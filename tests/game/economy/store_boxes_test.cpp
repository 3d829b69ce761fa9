/*
 * Buys a product for money with a played mouse script that clicks the hangar's own message box,
 * then checks that 100 gold arrive and the hangar window still stands.
 */
#include "game/contracts/profile/i_profile.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using StoreBoxes = Testing::HangarTest;

TEST_F(StoreBoxes, TheLocalStoreIsConfirmedWithTheMouseAndTheHangarGoesOn) {
    const auto gold = Get<IProfile>().Balance().Gold();
    Raise(KelEvent::BankBuyProductId, {"gold_small"});
    Play("wait window MessageBox\nwait 0.6\nclick \"Buy\"\nwait 1\nwait no window Locker");
    EXPECT_EQ(Get<IProfile>().Balance().Gold(), gold + 100);
    EXPECT_TRUE(KelGUI::WindowExists(KelWindow::Hangar));
}

}  // namespace
}  // namespace Orv
