/*
 * Plays through the hangar's pages as a player would and checks the top panel, the choice of
 * soldier, the storage and the login forms. Scripts given to Play do the clicking and waiting,
 * while the tests change the profile or raise events directly where a script cannot. State is then
 * read from the shared UI and profile services or from the open windows. Layout changes need time
 * to settle, which is why waits stand between the steps.
 */
#include "engine/canvas/controls/input_field.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/messages/tank_tree_preview_message.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/page/wnd_panel_top.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

class HangarPage : public Testing::HangarTest {
protected:
    // Asks the panel anew at each call, so a test sees the present tabs after the set-up has
    // changed.
    static const auto& Tabs() { return Part(KelWindow::PanelTop, "Tabs").GetComponent<PanelTabs>()->Items(); }

    // The type has to be set before the Storage page is laid out, because the page opens on the
    // content that is current at that moment.
    void OpenStorage(EntityType type) {
        BKGUEManager::Layout(BKPage::Loadout);
        Get<IUI>().SetCurrentEntityType(type);
        BKGUEManager::Layout(BKPage::Storage);
        RunSeconds(0.6f);
    }
};

TEST_F(HangarPage, AnySoldierWithoutAmmunitionOrMainWeaponKeepsThePlayerFromBattle) {
    // The last owned soldier is the one spoiled, which shows that the check before battle looks
    // beyond the first.
    CoUnitsInventory& weapons = Get<IMainData>().OwnedUnits().back()->InstalledCoUnits();
    // The main weapon stays in its slot and just its ammunition goes, so the first refusal is
    // about ammunition. Removing the weapon itself then gives the other one.
    weapons.GetBySlotType(CoUnitSlotType::Main)->InstalledConsumables().Clear();
    Play("click Hangar/Battle\nwait text \"Out of ammunition\"\nwait 0.6\nclick \"OK\"\nwait 0.6");
    weapons.RemoveBySlotType(CoUnitSlotType::Main);
    Play("click Hangar/Battle\nwait text \"Unarmed\"\nexpect no window GameModeSelection");
}

TEST_F(HangarPage, OpensOnTheSetLastShownAndItsArrowsGoRoundTheOwnedSoldiers) {
    const std::vector<IUnitHangar*> owned = Get<IMainData>().OwnedUnits();
    const std::vector<int>& order = Get<IMainData>().State().installedUnitsOrder;
    // The test reads order[1] below, so fewer than two installed soldiers would read past the end.
    ASSERT_GE(order.size(), 2U);
    Play("click \"Loadout\"\nwait window Loadout\nwait 0.6");
    // Sets count from 0 here, so 1 is the second set and the hangar must come back with order[1].
    Get<IUI>().SetCurrentSet(1);
    Play("click PanelTop/Back\nwait window Hangar\nwait 0.6");
    EXPECT_EQ(Get<IUI>().CurrentUnit()->ID(), order[1]);

    // Starting from the first owned soldier makes Previous wrap to the last, and Next then wraps
    // back to the first.
    Raise(KelEvent::UnitHangarSelected, {owned.front()->ID()});
    Play("click Hangar/Previous\nwait 0.6");
    EXPECT_EQ(Get<IUI>().CurrentUnit()->ID(), owned.back()->ID());
    Play("click Hangar/Next\nwait 0.6");
    EXPECT_EQ(Get<IUI>().CurrentUnit()->ID(), owned.front()->ID());
}

TEST_F(HangarPage, TheSideWeaponsStartAtTheFirstWhateverTheSoldierCarries) {
    constexpr int kFirstPistol = 11000;
    constexpr int kSecondPistol = 11001;
    IUI& ui = Get<IUI>();
    // Gives null when the id is not among the weapons or is no ICoUnit, so the result has to be
    // checked before it is used.
    const auto pistol = [&ui](int id) {
        const auto weapons = ui.Weapons();
        const auto found = std::ranges::find(weapons, id, &IUIEntity::ID);
        return found != weapons.end() ? dynamic_cast<ICoUnit*>(*found) : nullptr;
    };
    CoUnitsInventory& weapons = Get<IMainData>().OwnedUnits().front()->InstalledCoUnits();
    // The slot is emptied and filled with the second pistol, so that the first one shown in the
    // storage cannot be explained by what the soldier carries.
    weapons.RemoveBySlotType(CoUnitSlotType::Secondary);
    ASSERT_NE(pistol(kSecondPistol), nullptr);
    weapons.Add(*pistol(kSecondPistol));
    Raise(KelEvent::UnitHangarSelected, {Get<IMainData>().OwnedUnits().front()->ID()});
    ASSERT_NE(pistol(kFirstPistol), nullptr);
    OpenStorage(EntityType::WeaponAdditional);
    ASSERT_NE(ui.CurrentEntity(), nullptr);
    EXPECT_EQ(ui.CurrentEntity()->ID(), kFirstPistol);
}

TEST_F(HangarPage, TheTopPanelFollowsTheBalance) {
    Get<IProfile>().Balance().Add(CurrencyType::Silver, 1'234'567);
    // The amount is added to the balance directly, and this call makes the panel take it up. The
    // expected text also needs the silver to have stood at 0 before.
    Get<IProfile>().ChangeBalance();
    Play("wait text \"1 234 567\"");
}

TEST_F(HangarPage, TheStoragesTabsStartOnItsContentAndFilterIt) {
    OpenStorage(EntityType::Perk);
    ASSERT_EQ(Tabs().size(), 5U);
    // Items are indexed from 0 while the scripts count tabs from 1, so index 3 is the fourth tab
    // and Tab#5 is the last of the five.
    EXPECT_TRUE(Tabs()[3]->View().IsSelected());
    Play("click PanelTop/Tab#2");
    EXPECT_EQ(Get<IUI>().CurrentEntityType(), EntityType::Tactics);
    Play("click PanelTop/Tab#5");
    EXPECT_EQ(Get<IUI>().CurrentEntityType(), EntityType::Provision);

    OpenStorage(EntityType::Unit);
    Play("click PanelTop/Tab#2");
    // For soldiers the tabs set the faction filter instead of changing the type of content.
    EXPECT_EQ(Get<IUI>().Filters().faction, GameFaction::MAF);
}

TEST_F(HangarPage, TheTopPanelShowsTheTabsThatItsSetUpNames) {
    Play("click PanelTop/Shortcuts/Settings\nwait window Settings\nwait 0.6");
    ASSERT_EQ(Tabs().size(), EnumValues<SettingsTabs>().size());
    EXPECT_TRUE(Tabs()[0]->View().IsSelected());

    // Both autoClick and disabled count from 0: of the three names, No starts selected and OK
    // cannot be clicked.
    Raise(KelEvent::UpdateTopPanel,
          PackEvent(TopPanelSetup{.tabs = TabsSetup{.autoClick = 1, .names = {{"Yes", "No", "OK"}}, .disabled = {2}},
                                  .tabsShown = true}));
    RunSeconds(0.6f);
    ASSERT_EQ(Tabs().size(), 3U);
    EXPECT_TRUE(Tabs()[1]->View().IsSelected());
    EXPECT_FALSE(Tabs()[2]->View().IsEnabled());
}

TEST_F(HangarPage, BackEndsAPreviewBeforeItLeavesThePage) {
    Play("click Hangar/Battle\nwait 0.6");
    Raise(KelEvent::TankTreePreview, PackEvent(TankTreePreviewMessage{.isPreviewing = true, .unitId = 3}));
    // The first Back just ends the preview, so the hangar must stay away for 0.6 seconds. The
    // second one leaves the page.
    Play("click PanelTop/Back\nexpect no window Hangar 0.6\nclick PanelTop/Back\nwait window Hangar");
}

TEST_F(HangarPage, TheVipBadgeCountsItsTimeInItsLargestUnitAlone) {
    // This is 604,740 seconds, or 6 days, 23 hours and 59 minutes. Whole days are counted and the
    // rest is dropped, so the badge reads 6d and not 7d.
    constexpr int kWeekLessAMinute = 7 * 86'400 - 60;
    const auto expiry = static_cast<std::int64_t>(IGameData::CorrectedCurrentTimeStamp()) + kWeekLessAMinute;
    Get<IProfile>().ApplyProfileChanges(Json::Object({{"VipExpiration", expiry}}));
    RunSeconds(1.5f);
    EXPECT_EQ(ViewOf(KelWindow::PanelTop, "Vip").GetWidget("Text")->Text(), "6d");
}

TEST(VipTime, OnlyItsNumberIsEnlarged) {
    // The number is enlarged in the texts that end in a space after their unit. The text 40s has
    // no such space and stays as it is, like the empty one.
    const std::pair<std::string, std::string> cases[] = {
        {"12d ", "<size=40>12</size>d "}, {"3д ", "<size=40>3</size>д "}, {"40s", "40s"}, {"", ""}};
    for (const auto& [time, expected] : cases) EXPECT_EQ(EnlargeVIPTime(time), expected);
}

class Login : public Testing::HangarTest {
protected:
    // HangarTest::SetUp is not called here; the agreement script runs in its place and leads to
    // the login window.
    void SetUp() override { Play("include agreement"); }

    // Sets the field's content directly, without going through the keyboard.
    static void Type(const std::string& field, const std::string& text) {
        Part(KelWindow::Login, field).GetComponentInChildren<InputField>()->SetContent(text);
    }
    static bool IsEnabled(const std::string& button) { return ViewOf(KelWindow::Login, button).IsEnabled(); }
};

TEST_F(Login, ConfirmIsLitOnlyForANameOfOnesOwnAndEnterSaysWhyNot) {
    // A lit button does not mean an accepted name: Lynx<b> lights Confirm but is refused on Enter.
    // Recruit12 has to come last, because it is accepted and leaves the login window.
    const struct {
        const char* name;
        bool isLit;
        const char* refusal;
    } cases[] = {
        {"   ", false, "Type a nickname"}, {"Мох", false, "Too short"}, {"Recruit1", false, ""},
        {"Lynx<b>", true, "cannot hold"},  {"Recruit12", true, ""},
    };
    for (const auto& [name, isLit, refusal] : cases) {
        Type("Nickname", name);
        EXPECT_EQ(IsEnabled("Confirm"), isLit) << name;
        Play("click Nickname/Field\nkey Enter\nwait 0.3");
        // An empty refusal means that no message is expected, and isLit then tells whether Enter
        // goes on to the choice of faction.
        if (*refusal) {
            Play(fmt::format("expect text \"{}\"\nexpect no window FactionSelection", refusal));
        } else {
            Play(isLit ? "wait window FactionSelection" : "expect no window FactionSelection 0.5");
        }
    }
}

TEST_F(Login, TheMailFormTakesAnAddressByItsAtSignAndRecoversForFiveCharacters) {
    // With an at sign, four characters are enough to confirm and five to recover. The address
    // ab.cd has five characters but no at sign, so it does neither.
    const struct {
        const char* address;
        bool confirms;
        bool recovers;
    } cases[] = {{"a@b", false, false}, {"a@bc", true, false}, {"a@bcd", true, true}, {"ab.cd", false, false}};
    Play("click \"E-mail\"\nwait 0.4");
    // Long enough to be accepted, so that in the loop the address alone decides about Confirm.
    Type("Password", "123456");
    // The form starts as registration, and Toggle at the end of a round switches it, so the second
    // round is the sign-in. Recovery is offered there alone, on the button named Later.
    for (const bool isSignIn : {false, true}) {
        for (const auto& [address, confirms, recovers] : cases) {
            Type("Address", address);
            EXPECT_EQ(IsEnabled("Confirm"), confirms) << address;
            EXPECT_EQ(IsEnabled("Later"), recovers && isSignIn) << address;
        }
        Play("click Toggle\nwait 0.4");
    }
    Type("Password", "12345");
    EXPECT_FALSE(IsEnabled("Confirm")) << "a password of five characters";
    Play("click Login/Back\nexpect no window MessageBox 0.5\nclick \"Later\"\nwait window FactionSelection");
}

}  // namespace
}  // namespace Orv
