/*
 * Puts controls from JSON on the hangar's screen and checks how they work with input, sounds, the
 * tutorial and message boxes. Make places a control and returns its component; the tests then
 * drive it with clicks, keys or raised events. What is raised in answer is read from heard.events,
 * listed by event, and the rest from the controls themselves. Much of it takes effect after some
 * time, so the tests often call RunSeconds or RunFrames before they look.
 */
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/screens/bkgue_input.h"
#include "game/ui_layer/widgets/bk_scroll_buttons.h"
#include "game/ui_layer/widgets/instantiator.h"
#include "game/ui_layer/widgets/item_tab.h"
#include "game/ui_layer/widgets/panel_switch.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

class Controls : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        EnterHangar();
    }

    template <class T = BKController>
    T& Make(std::string_view json) {
        // The JSON has to give the placed object a T, as the pointer is dereferenced.
        return *Place(json).GetComponent<T>();
    }

    void UseDevice(ControlsType device) {
        // The field is set before the event, so a listener that reads it finds the new device.
        input->device = device;
        Raise(KelEvent::InputTypeChanged, {device});
    }

    static std::string Focused() {
        const BKController* control = BKGUEInput::Instance()->Current();
        return control ? control->Owner().Name() : "";
    }
};

TEST_F(Controls, SoundOnceAndCompleteOnlyTheCurrentTutorialStep) {
    const auto& sounds = heard.events[KelEvent::SoundRequestUI];
    BKController& button = Make(R"({"base": "UI/Button", "components": {"BKController": {"tutorialID": 4}}})");
    button.View().Click();
    // With true the click is silent, so just the first and third sound. The step completes once,
    // since tutorialStepID is set to 4 before the third.
    button.View().Click(true);
    System<WindowStatics>().tutorialStepID = 4;
    button.View().Click();
    RunSeconds(0.2f);
    EXPECT_EQ(sounds.size(), 2U);
    EXPECT_EQ(heard.events[KelEvent::TutorialStepComplete].size(), 1U);

    KelView& card = Make(R"({"base": "UI/Card"})").View();
    // The first click selects the card and sounds; the second adds no sound.
    card.Click();
    card.Click();
    EXPECT_EQ(sounds.size(), 3U) << "a selectable view sounds when it is selected";
}

TEST_F(Controls, AControlOfTutorialIdZeroCompletesNothingBeforeATutorialStarts) {
    Make(R"({"base": "UI/Button", "components": {"BKController": {"tutorialID": 0}}})").View().Click();
    RunSeconds(0.2f);
    EXPECT_FALSE(heard.events.contains(KelEvent::TutorialStepComplete));
}

TEST_F(Controls, ADelayedActionEndsWithItsOwner) {
    int runs = 0;
    BKController& item = Make(R"({"base": "UI/Item"})");
    // The kill at 0.5 s falls between the two delays, so the run due at 1.0 s is dropped with its
    // owner.
    for (const float delay : {0.2f, 1.0f}) item.DelayedAction(delay, [&] { ++runs; });
    RunSeconds(0.5f);
    item.View().Kill();
    RunSeconds(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(Controls, ThePreviewAskedForLastIsTheOneShown) {
    BKController& card = Make(R"({"base": "UI/IconButton"})");
    const auto load = [&](EntityType type, int id) {
        return card.LoadEntitySpriteAsync(card.View(), "Icon", type, id, "UI/Icons/Help");
    };
    const auto shown = [&] {
        RunSeconds(0.5f);
        return card.GetWidget("Icon")->ImageComp()->Sprite();
    };
    ICoUnit& weapon = *Get<IMainData>().CoUnits().front();
    // No sprite is found for this id, so the fallback icon is shown.
    EXPECT_TRUE(load(EntityType::Unit, 999));
    EXPECT_EQ(shown(), Resources::Current().Load<Sprite>("UI/Icons/Help"));

    EXPECT_TRUE(load(EntityType::Unit, 998));
    // Follows 998 without a wait, so the outcome of that request must not replace the weapon's
    // sprite. Asking for the same sprite again returns false until EntitySpriteReset forgets the
    // request.
    EXPECT_TRUE(load(EntityType::WeaponMain, weapon.ID()));
    EXPECT_FALSE(load(EntityType::WeaponMain, weapon.ID()));
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(shown(), weapon.Sprite());
    card.EntitySpriteReset();
    EXPECT_TRUE(load(EntityType::WeaponMain, weapon.ID()));
}

TEST_F(Controls, TheGamepadStaysInABoxClicksForRealAndThenReturns) {
    Place(R"({"base": "UI/Item", "children": [
        {"name": "Upper", "base": "UI/Button", "components": {"Rect": {"pos": [0, 400]}}},
        {"name": "Lower", "base": "UI/Button", "components": {"Rect": {"pos": [0, -400]}}}]})");
    UseDevice(ControlsType::Gamepad);
    EXPECT_EQ(Focused(), "Upper");
    EXPECT_TRUE(input->isCursorLocked);
    Play("key PadDown");
    EXPECT_EQ(Focused(), "Lower");

    Raise(KelEvent::MessageBox,
          PackEvent(MessageBoxMessage{
              .type = MessageBoxType::TankBought, .title = "Title", .text = "Well?", .accept = "UI_Yes", .cancel = "UI_No"}));
    EXPECT_EQ(Focused(), "Accept");
    // Left goes from Accept to Cancel. Down and up find nothing else in the box and must not reach
    // Upper or Lower behind it.
    Play("key PadLeft\nkey PadDown\nkey PadUp");
    EXPECT_EQ(Focused(), "Cancel");
    input->Press(ButtonKey::UIFocus);
    EXPECT_EQ(heard.events[KelEvent::MessageBoxResult].size(), 1U);
    RunSeconds(1);
    // Once the box has closed, the focus is back on the control it had before, not on Upper, where
    // it started.
    EXPECT_EQ(Focused(), "Lower");

    UseDevice(ControlsType::MouseAndKeyboard);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(input->isCursorLocked);
}

TEST_F(Controls, AHotKeyClicksTheNewestLiveControlUnlessTheScreenIsLocked) {
    const auto button = [&](int sound) -> BKController& {
        BKController& made = Make(R"({"base": "UI/BackButton"})");
        made.sound = sound;
        return made;
    };
    const auto& sounds = heard.events[KelEvent::SoundRequestUI];
    button(1);
    BKController& newer = button(20);
    // Three presses give two sounds: the newer button's 20, then 1 from the older one once the
    // newer is disabled, and none while the screen is locked.
    input->Press(ButtonKey::UIAction);
    newer.View().Disable();
    input->Press(ButtonKey::UIAction);
    Raise(KelEvent::LockUI, {true});
    input->Press(ButtonKey::UIAction);
    ASSERT_EQ(sounds.size(), 2U);
    EXPECT_EQ(sounds[0].Int(), 20);
    EXPECT_EQ(sounds[1].Int(), 1);
}

TEST_F(Controls, TheSelectedTabTakesWhatTheOthersLeaveUpToItsLimit) {
    auto& strip = Make<PanelTabs>(R"({"base": "UI/PanelTabs"})");
    const auto widths = [&] {
        RunSeconds(1);
        std::vector<int> all;
        for (const auto& tab : strip.Items()) all.push_back(RoundToInt(tab->Rect().Width()));
        return all;
    };
    strip.Set(TabsSetup{.autoClick = 1, .source = TabEnumOf<SettingsTabs>(), .text = "Settings"});
    // Three tabs have 160 and the selected one its limit of 320, so the third starts at 160 + 320
    // = 480.
    EXPECT_EQ(widths(), (std::vector{160, 320, 160, 160}));
    EXPECT_EQ(strip.Items()[1]->GetWidget("Text")->Key(), "UI_Settings_Graphics");
    EXPECT_NEAR(strip.Items()[2]->Rect().OffsetMin().x, 480, 0.1f);
    strip.SetWidth(500);
    // 5 lies beyond the four tabs, so the last is selected. It takes what the others leave: 500 -
    // 3 x 96 = 212, below the limit.
    strip.ChangeTab(5);
    EXPECT_EQ(widths(), (std::vector{96, 96, 96, 212}));

    strip.Set(TabsSetup{.autoClick = 3, .names = {{"Yes"}}});
    EXPECT_EQ(strip.Owner().LocalScale(), Vec3(0)) << "a single tab is not shown";
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("has no tab 3")));
}

TEST_F(Controls, OnlyTheSelectedTabShowsItsText) {
    const auto shown = [](const BKController& tab) { return tab.GetWidget("Text")->Owner().IsActive(); };
    auto& strip = Make<PanelTabs>(R"({"base": "UI/PanelTabs"})");
    strip.Set(TabsSetup{.autoClick = 1, .source = TabEnumOf<SettingsTabs>(), .text = "Settings"});
    RunSeconds(1);
    std::vector<bool> texts;
    for (const auto& tab : strip.Items()) texts.push_back(shown(*tab));
    EXPECT_EQ(texts, (std::vector{false, true, false, false}));

    // A tab without an icon shows its text on the same terms.
    auto& centred = Make<ItemTab>(R"({"base": "UI/Items/Common/Tab", "components": {"ItemTab": {"onlyCenteredText": true}}})");
    centred.Setup(PackEvent(TabSetup{.index = 0, .text = "UI_Settings_Main"}));
    RunFrames(2);
    // Resize(true) gives the tab its selected form, with the text; false takes the text away
    // again.
    centred.Resize(true);
    EXPECT_TRUE(shown(centred));
    centred.Resize(false);
    EXPECT_FALSE(shown(centred));
}

TEST_F(Controls, ARatingTabShowsItsPlaceAndWhichWayItMoved) {
    auto& strip = Make<PanelTabs>(R"({"base": "UI/PanelTabs", "with": {"controller": "PanelTabsRating"},
        "components": {"PanelTabsRating": {"itemType": "TabRating"}}})");
    strip.Set(TabsSetup{.names = {{"Yes", "No", "OK"}}});
    strip.Setup(PackEvent(RatingTabsSetup{.places = {12, 40, -1}, .changes = {3, -2, 5}}));
    std::vector<std::string> shown;
    for (const auto& tab : strip.Items()) {
        const auto mark = [&](const char* name, const char* sign) {
            return tab->GetWidget(name)->Owner().IsActive() ? sign : "";
        };
        // The arrows are written as signs: a change of -2 shows the text "2" beside ArrowRed,
        // giving "#40-2". The place -1 blanks the tab, its change of 5 included.
        shown.push_back(tab->GetWidget("Value")->Text() + mark("Arrow", "+") + mark("ArrowRed", "-") +
                        tab->GetWidget("Change")->Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("#12+3", "#40-2", ""));
}

TEST_F(Controls, ScrollButtonsAndArrowsHideAtTheirEnd) {
    auto& buttons = Make<BKScrollButtons>(R"({"base": "UI/Item", "with": {"controller": "BKScrollButtons"},
        "components": {"BKScrollButtons": {"scrollRect": "List", "btn1": "Down", "btn2": "Up", "screenItemsCount": 4}},
        "children": [
          {"name": "List", "base": "UI/ScrollList", "children": [
            {"name": "Viewport/Content", "children": [{"name": "Tall", "components": {"Rect": {"height": 5000}}}]},
            {"name": "Scrollbar", "components": {"ScrollSetArrows": {"arrowFirst": "Above", "arrowSecond": "Below"}}}]},
          {"name": "Above", "base": "UI/ScrollArrow", "with": {"side": "Top", "index": 0}},
          {"name": "Below", "base": "UI/ScrollArrow", "with": {"side": "Bottom", "index": 1}},
          {"name": "Down", "base": "UI/Button", "components": {"Rect": {"pos": [0, -200]}}},
          {"name": "Up", "base": "UI/Button", "components": {"Rect": {"pos": [0, 200]}}}]})");
    const SceneObject& above = *buttons.Owner().Find("Above");
    // The list starts at its top, so the button for the way up is closed and the upper arrow is
    // hidden by a scale of 0.
    RunSeconds(1.1f);
    EXPECT_FALSE(buttons.GetButton(true).View().IsOpened());
    EXPECT_EQ(above.LocalScale(), Vec3(0));

    // Eight items with four on the screen leave four steps, so one click moves the position from 1
    // to 0.75.
    buttons.ForceItemsCount(8);
    Play("click Down\nwait 0.5");
    EXPECT_NEAR(buttons.ScrollRectNormalizedPosition(), 0.75f, 0.001f);
    EXPECT_TRUE(buttons.GetButton(true).View().IsOpened());
    EXPECT_EQ(above.LocalScale(), Vec3(1));
}

TEST_F(Controls, APanelSwitchSkipsHiddenPanelsAndRestoresWhatAPanelHid) {
    auto& pager = Make<PanelSwitch>(R"({"base": "UI/Item", "children": [{"name": "Extra"}], "components": {"PanelSwitch": {
        "initialPanelIndex": 1, "panels": [{"key": "a"}, {"key": "b", "isHided": true}, {"key": "c", "hideOnOpen": ["Extra"]}]}}})");
    const SceneObject& extra = pager.Owner().Child(0);
    // The initial index 1 is the hidden "b", so "a" is shown instead. The first Next then skips
    // "b" for "c", and the second stays there at the end.
    EXPECT_EQ(pager.CurrentPanel()->key, "a");
    pager.ButtonNextClicked();
    pager.ButtonNextClicked();
    EXPECT_EQ(pager.CurrentPanel()->key, "c");
    EXPECT_FALSE(extra.IsActive());
    // Hiding the current panel falls back to "a" and brings back Extra, which "c" had hidden on
    // opening.
    pager.Hide("c");
    EXPECT_EQ(pager.CurrentPanel()->key, "a");
    EXPECT_TRUE(extra.IsActive());
}

TEST_F(Controls, AnInstantiatorCanSkipWhatExists) {
    constexpr auto kMaker = R"({"base": "UI/Item", "components": {"Instantiator": {"path": "UI/Parts", "check": true}}})";
    EXPECT_NE(Place(kMaker).Find("Gear"), nullptr);
    // The Gear of the first maker still exists in the world, so the check keeps the second from
    // adding its own.
    EXPECT_EQ(Place(kMaker).Find("Gear"), nullptr);
}

TEST_F(Controls, ASpriteSheetIsReadRowByRowFromTheTop) {
    const auto& image = Make<Image>(R"({"base": "UI/Item", "components": {
        "Image": {}, "BKSpriteSheetAnimation": {"framesX": 4, "framesY": 2, "framesPerSecond": 1}}})");
    // At one frame a second, second 5 of a round of eight shows frame 5: column 1 of the lower
    // row. That is x = 1/4 and y = 0, as the offset counts from the bottom.
    RunUntil([] { return static_cast<int>(Time::Now()) % 8 == 5; });
    EXPECT_EQ(image.Material()->GetVector("_MainTex_ST"), Vec4(0.25f, 0.5f, 0.25f, 0));
}

}  // namespace
}  // namespace Testing
