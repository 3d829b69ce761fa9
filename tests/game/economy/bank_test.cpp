#include "game/contracts/economy/i_bank.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "support/bus_recorder.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

class Bank : public Testing::HangarTest {
protected:
    void BuyVipWeek() { Play("click Content/Shop#2/Info\n wait 1\n click InfoPanel/Buy\n wait 3"); }

    Testing::BusRecorder heard;
};

TEST_F(Bank, TheNewVipStateIsToldWhenTheNextMapHasLoadedEvenABattle) {
    Play("seed wallet 60000 600\n click \"Shop\"\n wait window Shop\n wait 1\n click \"VIP\"\n wait 1");
    BuyVipWeek();
    Get<IBank>().AddSubscriber(heard);
    // A VIP who buys a second week keeps his hangar, so the next map to load is the battle's.
    BuyVipWeek();
    EXPECT_THAT(heard.Of(Message::VIPStateChanged), testing::IsEmpty());
    Play("find battle");
    EXPECT_TRUE(Get<ISceneManager>().InBattle());
    EXPECT_EQ(heard.Of(Message::VIPStateChanged).size(), 1u);
    Get<IBank>().RemoveSubscriber(heard);
}

}  // namespace
}  // namespace Orv
