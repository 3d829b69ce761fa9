/*
 * Tests the ammunition window of the hangar and the arithmetic under it: slider positions, rounds
 * and price of a trade, and the text of a kind's effect. The arithmetic is checked on plain
 * values. The window cases open it from the first ammunition slot, switch weapons by raising
 * EntitySelected, and compare its lines with the weapons and the profile behind them.
 */
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/ui_parameter.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/equipment/ammo_packs.h"
#include "game/menus/equipment/item_ammo_line.h"
#include "game/menus/equipment/wnd_ammunition.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

TEST(PackSlider, GivesAPositionToEachPackAndOneMoreForAPartPack) {
    struct Case {
        Clamper loadout;
        SetType setType;
        float setAmount;
        float step;
        int positions;
        int startPos;
    };
    const Case cases[] = {
        {{100, 200}, SetType::Fixed, 50, 50, 5, 2},     // On a pack boundary.
        {{120, 200}, SetType::Fixed, 50, 50, 6, 3},     // Between two: the carried rounds have a position of their own.
        {{200, 200}, SetType::Fixed, 60, 60, 5, 4},     // Full, with a part pack at the top.
        {{0, 300}, SetType::Dynamic, 0.25f, 75, 5, 0},  // Packs that are a share of the capacity.
        {{0, 0}, SetType::Dynamic, 0.25f, 1, 1, 0},     // A weapon that carries none of it.
    };
    // Positions are the pack boundaries, the carried count and the capacity, without repeats. For
    // 120 of 200 in packs of 50 they are 0, 50, 100, 120, 150 and 200: six, starting at index 3.
    // For 200 in packs of 60 they are 0, 60, 120, 180 and 200. A capacity of 0 leaves one position
    // and a step of 1 rather than 0.
    for (const Case& c : cases) {
        const PackSlider slider = PackSlider::For(c.loadout, c.setType, c.setAmount);
        EXPECT_EQ(slider.step, c.step) << c.loadout.Current();
        EXPECT_EQ(slider.positions, c.positions) << c.loadout.Current();
        EXPECT_EQ(slider.startPos, c.startPos) << c.loadout.Current();
    }
}

TEST(PackSlider, ShowsTheRoundsAndPriceOfATradeRoundedAgainstThePlayer) {
    const Clamper half{120, 200};
    // One pack back from 120 leaves 70. Three back would be -30 and two more 220, so these are
    // held at 0 and at the capacity of 200.
    EXPECT_EQ(PackSlider::RoundsAfter(half, 50, -1), 70);
    EXPECT_EQ(PackSlider::RoundsAfter(half, 50, -3), 0);
    EXPECT_EQ(PackSlider::RoundsAfter(half, 50, 2), 200);

    const Clamper none{0, 900};
    // Fractions go away from zero: 0.4 shows as 1 and -22.5 as -23, while a price of 0 stays 0.
    EXPECT_EQ(PackSlider::ShownPrice(none, 2, 45), 90);
    EXPECT_EQ(PackSlider::ShownPrice(none, 1, 0.4), 1);
    EXPECT_EQ(PackSlider::ShownPrice(Clamper{30, 900}, -1, 22.5), -23);
    EXPECT_EQ(PackSlider::ShownPrice(Clamper{30, 900}, -1, 0), 0);
}

TEST(AmmoDeltaText, ShowsAHundredTimesTheChangeAndAFifthCutToAWholeNumber) {
    const std::pair<UIParameter, const char*> cases[] = {
        {{.deltaValue = 0, .deltaPercent = 0}, "+20"},       {{.deltaValue = 0, .deltaPercent = 0.15f}, "+35%"},
        {{.deltaValue = -0.2f, .deltaPercent = 0}, "0"},     {{.deltaValue = -0.5f, .deltaPercent = 0}, "-30"},
        {{.deltaValue = 5, .deltaPercent = -0.249f}, "-4%"},
    };
    // Each text is a hundred times the change plus 20. A percentage other than 0 is used in place
    // of the value and adds the sign: -24.9 + 20 = -4.9, cut to "-4%", with the value of 5
    // ignored.
    for (const auto& [parameter, text] : cases) EXPECT_EQ(AmmoDeltaText(parameter), text) << text;
}

class Ammunition : public Testing::HangarTest {
protected:
    WndAmmunition& Window() const { return dynamic_cast<WndAmmunition&>(*KelGUI::GetWindowController(KelWindow::Ammunition)); }
    void Open() { Play("click Hangar/Weapon/Ammo/AmmoSlot#1\nwait window Ammunition\nwait 0.5"); }
};

TEST_F(Ammunition, AnotherWeaponWithFewerKindsKeepsNoLineOfTheOld) {
    constexpr int kPistolWithBallOnly = 12000;
    Open();
    ASSERT_EQ(Window().Lines().size(), 3);
    Raise(KelEvent::EntitySelected, {kPistolWithBallOnly});
    // The same window stays open across the switch, so its three lines must shrink to one, and the
    // texts of the other two kinds must vanish with them.
    ASSERT_EQ(Window().Lines().size(), 1);
    EXPECT_EQ(Window().Lines()[0]->Ammo()->ID(), 1);
    Play("expect no text \"Incendiary\"\nexpect no text \"Piercing\"");
}

TEST_F(Ammunition, AKindAboveThePlayersLevelOffersAPurchaseThatTheServerRefuses) {
    constexpr int kIncendiary = 2;
    Open();
    // Lines() counts from zero and the script from one, so this is the AmmoLine#2 that is clicked
    // below.
    ASSERT_EQ(Window().Lines()[1]->Ammo()->ID(), kIncendiary);
    const ICoUnit& main = *Get<IUI>().GetCurrentMainCoUnit();
    const float carried = main.GetConsumableCount(kIncendiary).Current();
    const auto silver = Get<IProfile>().Balance().Silver();
    Play("click Lines/AmmoLine#2/Plus\nwait 0.5\nexpect text \"Buy\"\nserver slow 1\nclick Lines/AmmoLine#2/Trade\nserver up");
    // Gives the slowed answer time to arrive before the refusal and the unchanged count and silver
    // are checked.
    RunSeconds(2);
    EXPECT_TRUE(log.TakeErrors("CANT_INSTALL_CONSUMABLE"));
    EXPECT_TRUE(log.TakeErrors("The server refused BuyConsumable"));
    EXPECT_EQ(main.GetConsumableCount(kIncendiary).Current(), carried);
    EXPECT_EQ(Get<IProfile>().Balance().Silver(), silver);
}

TEST_F(Ammunition, TheRefillToggleShowsAndChangesItsOwnWeapon) {
    constexpr int kOtherWeapon = 10301;
    IMainData& data = Get<IMainData>();
    const ICoUnit& main = *Get<IUI>().GetCurrentMainCoUnit();
    const ICoUnit& other = *data.GetCoUnitByID(kOtherWeapon);
    ASSERT_NE(main.ID(), other.ID());
    // One slot ID serves for both weapons, so a toggle applied to the wrong weapon would show up
    // in the other's setting.
    const int ballSlot = data.GetSlotIDByIndexInGroup(EntityType::Ammunition, 0);

    Open();
    Raise(KelEvent::EntitySelected, {kOtherWeapon});
    Play("expect selected Lines/AmmoLine#1/AutoRefill\nclick Lines/AmmoLine#1/AutoRefill\nwait 1");
    EXPECT_FALSE(other.GetAutoBuy(ballSlot));
    EXPECT_TRUE(main.GetAutoBuy(ballSlot));

    // Shown again for each weapon, the toggle tells them apart.
    Raise(KelEvent::EntitySelected, {main.ID()});
    Play("expect selected Lines/AmmoLine#1/AutoRefill");
    Raise(KelEvent::EntitySelected, {kOtherWeapon});
    Play("expect not selected Lines/AmmoLine#1/AutoRefill");
}

}  // namespace
}  // namespace Orv
