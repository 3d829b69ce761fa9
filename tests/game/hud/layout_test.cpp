/*
 * Drives the layout editor with scripted input and checks what reaches the live HUD, the key-value
 * store and the elements' own limits. The editor works on copies in the BattleDrag window, and a
 * saved layout shows up in the battle's own windows. Two tests leave the editor out and call the
 * item directly, where Apply writes an element's record and Reset reads it back.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/slider.h"
#include "engine/storage/key_value_store.h"
#include "game/hud/layout/ui_drag_item.h"
#include "hud_fixture.h"

namespace Orv {
namespace {

class HudLayoutTest : public HudTest {
protected:
    // Both the editor and the battle's window have an element of this name, so the argument
    // decides which of the two a test looks at.
    static UIDragItem& HealthBar(KelWindow window) { return *Part(window, {"BarHP"}).GetComponent<UIDragItem>(); }
    static Vec2 PlaceOf(const UIDragItem& item) { return item.Rect().ScreenPosition(); }

    void OpenEditor() {
        // The editor opens on top of Settings, which stays open when the editor closes. A second
        // call in the same test would therefore close Settings with its Escape instead of opening
        // it.
        Play("key Escape\nwait window Settings\nwait 0.5\nclick LayoutEditor\nwait window BattleDrag\nwait 0.5");
    }
    void CloseEditor(const std::string& button) { Play("click BattleDrag/" + button + "\nwait no window BattleDrag\nwait 0.5"); }
};

TEST_F(HudLayoutTest, MovesTheLiveHudOnlyWhenTheEditorSaves) {
    using enum KelWindow;
    const Vec2 home = PlaceOf(HealthBar(BattleEquipment));
    OpenEditor();
    Play("drag BattleDrag/BarHP 900 0");
    // Far enough to the right, the bar is tied to the lower right corner, so its x then counts
    // from the right edge.
    EXPECT_EQ(HealthBar(BattleDrag).Rect().AnchorMin(), Vec2(1, 0));
    const Vec2 moved = PlaceOf(HealthBar(BattleDrag));
    EXPECT_GT(moved.x, home.x + 500);
    CloseEditor("Cancel");
    EXPECT_EQ(PlaceOf(HealthBar(BattleEquipment)), home);
    EXPECT_FALSE(KeyValueStore::Current().HasKey("Customized_BarHP"));

    // Settings is still open after Cancel, so one click is enough here. The drag is the same as
    // before, which lets the place noted in the first round serve as the expected one after Save.
    Play("click LayoutEditor\nwait window BattleDrag\nwait 0.5\ndrag BattleDrag/BarHP 900 0\nclick BattleDrag/Shown");
    // Switching an element off leaves the editor's copy in place with a cross on it, so that it
    // can still be edited. The live bar is the one that goes inactive once the layout is saved.
    EXPECT_TRUE(Part(BattleDrag, {"BarHP", "Cross1"}).IsActive());
    CloseEditor("Save");
    EXPECT_LT(Distance(PlaceOf(HealthBar(BattleEquipment)), moved), 1);
    EXPECT_FALSE(HealthBar(BattleEquipment).Owner().IsActive());
}

TEST_F(HudLayoutTest, StoresOneRecordAndKeepsWhatItReadsOnTheScreen) {
    using enum KelWindow;
    UIDragItem& bar = HealthBar(BattleEquipment);
    bar.Apply();
    EXPECT_EQ(Json::Parse(KeyValueStore::Current().GetString("Customized_BarHP"))->Members().Keys(),
              (std::vector<std::string>{"position", "anchor", "size", "alpha", "hide"}));

    // The first record has no anchor, so its x of -50 would lie off the left side and comes back
    // as 300, while y comes down from 5000 to 1026 and the scale to 1.5. Unreadable text gives the
    // default place, scale and alpha. In the third, x counts from the right edge, so -300 is valid
    // and stays. A readable record without alpha gives 0, not the default of 1.
    const std::tuple<const char*, Vec2, float, float> records[] = {
        {R"({"position": {"x": -50, "y": 5000}, "size": {"x": 9, "y": 1}, "alpha": 0.5})", {300, 1026}, 1.5f, 0.5f},
        {"{broken", {232, 68}, 1, 1},
        {R"({"position": {"x": -300, "y": 100}, "anchor": {"x": 1}})", {-300, 100}, 1, 0},
    };
    for (const auto& [record, position, scale, alpha] : records) {
        SCOPED_TRACE(record);
        KeyValueStore::Current().SetString("Customized_BarHP", record);
        // The same item reads all the records in turn, so nothing may remain of the one before:
        // the broken record must bring alpha back from 0.5 to 1.
        bar.Reset();
        EXPECT_LT(Distance(bar.Rect().AnchoredPosition(), position), 0.01f);
        EXPECT_EQ(bar.Owner().LocalScale().y, scale);
        EXPECT_EQ(bar.Alpha(), alpha);
    }
}

TEST_F(HudLayoutTest, ResizesOnlyTheSidesThatMayChangeWithinTheLimits) {
    using enum KelWindow;
    // The element starts at 100 by 100. Taking 95 from both sides would leave 5, but the size
    // stops at 20; adding 80 to the width would give 180, but it stops at 150. With "None" nothing
    // changes, and no change is reported either.
    const std::tuple<const char*, float, Vec2, int> cases[] = {{"None", 5, {100, 100}, 0},
                                                               {"BothEqual", -95, {20, 20}, 1},
                                                               {"HorizontalOnly", 80, {150, 100}, 1},
                                                               {"VerticalOnly", 5, {100, 105}, 1}};
    for (const auto& [sizing, delta, size, changes] : cases) {
        // Doubled braces come out of fmt as single ones, so the only place filled in is the one
        // for the sizing type.
        const auto source = Template::Parse(fmt::format(
            R"({{"components": {{"UIDragItem": {{"type": "Tasks", "sizingType": "{}", "scaleMin": 10, "scaleMax": 150}}}}}})",
            sizing));
        auto& item = *Instantiate(*source, Window(BattleCenter).Owner()).GetComponent<UIDragItem>();
        // The frame runs before the subscription, so a change raised while the item starts up is
        // not counted.
        RunFrames(1);
        int heard = 0;
        // The callback holds a reference to the counter. Being declared after it, the subscription
        // is destroyed first at the end of each pass.
        const Subscription listening = item.OnChange.Subscribe([&] { ++heard; });
        item.ChangeSizeDelta(delta);
        EXPECT_EQ(item.Rect().Size(), size) << sizing;
        EXPECT_EQ(heard, changes) << sizing;
    }
}

TEST_F(HudLayoutTest, TheSelectedElementIsMarkedAndKeepsItsCornerGuideAndItsSizeSliderStandsAtItsFigure) {
    using enum KelWindow;
    OpenEditor();
    // The drag goes well past the screen, to the right and down, which ties the minimap to the
    // lower right corner. It also selects the minimap, so the bar's outline can serve as the
    // unmarked one to compare with.
    Play("drag BattleDrag/Minimap 2000 -1000\nscroll BattleDrag/Minimap -10\nwait 0.3");
    const auto& outline = *Part(BattleDrag, {"Minimap", "Outline"}).GetComponent<Image>();
    const auto& other = *Part(BattleDrag, {"BarHP", "Outline"}).GetComponent<Image>();
    EXPECT_NE(outline.Color(), other.Color());
    const auto& slider = *Part(BattleDrag, {"Size", "Slider"}).GetComponent<Slider>();
    // The minimap scales from half to one and a half of its size; ten notches make it a fifth larger.
    EXPECT_EQ(slider.MinValue(), 50);
    EXPECT_EQ(slider.MaxValue(), 150);
    EXPECT_EQ(slider.Value(), 120);
    EXPECT_EQ(TextOf(Part(BattleDrag, {"Size", "Value"})), "120%");
    // Letting go keeps the mark of the corner that the element was last tied to.
    for (const char* corner : {"LowerLeft", "LowerRight", "UpperLeft", "UpperRight"}) {
        // One side has to be a std::string, since two const char pointers would be compared by
        // address and not by content.
        EXPECT_EQ(Part(BattleDrag, {corner}).IsActive(), corner == std::string("LowerRight")) << corner;
    }

    CloseEditor("Save");
    // Escape closes Settings, which the editor left open, before the key that unfolds the minimap
    // is pressed.
    Play("key Escape\nwait no window Settings\nkey M\nwait 0.5");
    const Rect map = RectTransform::Of(Part(BattleMiniMap, {"Panel"})).ScreenRect();
    const Vec2 screen = System<CanvasSystem>().ScreenSize();
    // The unfolded map must fill more than half the height and still lie wholly on the screen,
    // although it was saved enlarged and pushed into a corner.
    EXPECT_GT(map.height, screen.y / 2);
    EXPECT_GE(map.x, 0);
    EXPECT_GE(map.y, 0);
    EXPECT_LE(map.x + map.width, screen.x);
    EXPECT_LE(map.y + map.height, screen.y);
}

}  // namespace
}  // namespace Orv
