/*
 * These tests build canvases from JSON in a window of known size, feed input events to them and
 * check what is laid out, drawn or focused. Show makes a canvas, Get reaches into it by name, and
 * the input helpers send one event per frame, as the order of events often decides the outcome.
 * Rectangles are compared in window pixels, with the origin at the bottom left. The tests go from
 * layout and text to pointer, keyboard focus and text fields. At 1920x1080 one canvas unit is one
 * pixel, so the sizes in the JSON can be compared directly.
 */
#include "engine/canvas/canvas.h"

#include <functional>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/register_canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/window/register_window.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class CanvasTest : public Testing::WorldTest {
protected:
    CanvasTest() {
        RegisterWindow(world);
        RegisterCanvas(world);
        world.Get<Window>().SetSize(1920, 1080);
    }

    // Takes the children as JSON text, one or more objects separated by commas. The frame at the
    // end lets the layout settle before a test measures. `root` then refers to the new canvas, so
    // a test that calls this repeatedly destroys the old one itself.
    void Show(const std::string& children) {
        root = Make(R"({"name": "Root", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        RunFrames(1);
    }

    // Finds the object at any depth, so names must be unique within a canvas, and the object must
    // exist. A component that is missing is added, which suits objects that were given no Rect in
    // the JSON.
    template <class T>
    T& Get(const std::string& name) {
        return root->FindDescendant(name)->GetOrAddComponent<T>();
    }

    void ExpectPixels(const std::string& name, std::array<float, 4> expected) {
        const Rect rect = Get<RectTransform>(name).ScreenRect();
        EXPECT_THAT((std::array{rect.x, rect.y, rect.width, rect.height}), Pointwise(FloatNear(0.01f), expected)) << name;
    }

    // Runs a frame after the event, so two calls in a row are seen in separate frames. Tests about
    // events that share a frame inject them directly.
    void Send(InputEvent event) {
        world.Get<Input>().Inject(std::move(event));
        RunFrames(1);
    }

    // Press and release fall into two frames, so a control sees the key held for a moment.
    void Tap(Key key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    // The pointer is first moved to the start, so that the press lands on what lies there. The
    // whole way is then covered in a single move before the button is let go.
    void DragMouse(Vec2 from, Vec2 to) {
        Send(PointerEvent{from});
        Send(KeyEvent{Key::MouseLeft, true});
        Send(PointerEvent{to, to - from});
        Send(KeyEvent{Key::MouseLeft, false});
    }

    Handle<SceneObject> root;
};

TEST_F(CanvasTest, RectanglesKeepToTheirAnchorsOnAnyScreen) {
    Show(R"({"name": "Corner", "components": {"Rect": {"anchor": "top-right", "size": [200, 100], "margin": 20}}},
            {"name": "Bar", "components": {"Rect": {"anchor": "bottom", "height": 50, "margin": [10, 0, 30, 0]}}})");
    // From the right edge 1920 - 200 - 20 = 1700, from the bottom 1080 - 100 - 20 = 960. The bar
    // is stretched across the width less its side margins of 10 and 30: 1880.
    ExpectPixels("Corner", {1700, 960, 200, 100});
    ExpectPixels("Bar", {10, 0, 1880, 50});
    // The scale is the smaller of the two ratios to 1920x1080. Here the height decides, 540 / 1080
    // = 0.5, so the corner is 100 wide with a margin of 10: 1280 - 100 - 10 = 1170. At 960x720 the
    // width decides, again with 0.5. No frame runs in between, so the new size must show at once.
    world.Get<Window>().SetSize(1280, 540);
    ExpectPixels("Corner", {1170, 480, 100, 50});
    world.Get<Window>().SetSize(960, 720);
    ExpectPixels("Corner", {850, 660, 100, 50});
}

TEST_F(CanvasTest, LayoutsShareSpareRoomAndFitsFollowTheirContent) {
    Show(
        R"({"name": "Row", "components": {"Rect": {"anchor": "bottom-left", "size": [440, 60]}, "Row": {"spacing": 10, "padding": 10}},
             "children": [{"name": "Fixed", "components": {"Rect": {"width": 100}}}, {"name": "Off", "active": false},
                          {"name": "One"}, {"name": "Two", "components": {"Rect": {"grow": 2}}}]},
            {"name": "Grid", "components": {"Rect": {"anchor": "top-left", "width": 250}, "Grid": {"cell": [100, 40], "spacing": 10},
                                            "Fit": {"height": true}},
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // The row has 440 - 2 * 10 = 420 inside its padding. The fixed 100 and two gaps of 10 leave
    // 300, shared 1 to 2 as 100 and 200. The inactive child takes neither room nor a gap.
    ExpectPixels("One", {120, 10, 100, 40});
    ExpectPixels("Two", {230, 10, 200, 40});
    // A width of 250 holds two cells of 100 with a gap of 10, but not three. C therefore starts a
    // second row, and the grid is 40 + 10 + 40 = 90 high.
    ExpectPixels("C", {0, 990, 100, 40});
    EXPECT_EQ(Get<RectTransform>("Grid").Height(), 90);

    root->FindDescendant("A")->Destroy();
    // Lays out at once, without a frame. The destroyed child must not count any more, so B and C
    // fit into one row of 40.
    Get<RectTransform>("Grid").ForceLayout();
    EXPECT_EQ(Get<RectTransform>("Grid").Height(), 40);
}

// A layout finds its members once a frame, and a fit still measures a layout that is switched off.
TEST_F(CanvasTest, ALayoutTakesInAChildSwitchedOnOrSetFreeAtTheNextFrame) {
    Show(R"({"name": "Row", "components": {"Rect": {"anchor": "bottom-left", "height": 40},
                                           "Row": {"spacing": 10, "reverse": true}, "Fit": {"width": true}},
             "children": [{"name": "A", "components": {"Rect": {"width": 100}}},
                          {"name": "B", "active": false, "components": {"Rect": {"width": 50}}}]})");
    ExpectPixels("A", {0, 0, 100, 40});
    root->FindDescendant("B")->SetActive(true);
    RunFrames(1);
    // The order is reversed, so B, the later child, comes first at 0 and A follows at 50 + 10 =
    // 60. The row fits both: 50 + 10 + 100 = 160.
    ExpectPixels("B", {0, 0, 50, 40});
    ExpectPixels("A", {60, 0, 100, 40});
    EXPECT_EQ(Get<RectTransform>("Row").Width(), 160);

    // A free child is left out of the measure, gap included, so the width is that of B alone.
    Get<RectTransform>("A").SetIsFree(true);
    Get<RowLayout>("Row").SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Get<RectTransform>("Row").Width(), 50);
}

// A canvas lays out again only after something that its layout reads has changed; each kind of change shows that very frame,
// where a layout of the whole canvas would have put it.
TEST_F(CanvasTest, EveryChangeThatMovesALayoutShowsInTheSameFrame) {
    // A name for the failure message and one change, made on a freshly built canvas.
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Covers changes to an object itself, to its parent or a holder further up, to the layout's
    // settings and to the whole canvas. A new property that a layout reads belongs in this list.
    const std::vector<Case> cases = {
        {"content", [this] { Get<Text>("Label").SetContent("a much longer label"); }},
        {"font size", [this] { Get<Text>("Label").SetFontSize(40); }},
        {"own size", [this] { Get<RectTransform>("Icon").SetSize(kHorizontal, 150); }},
        {"size delta", [this] { Get<RectTransform>("Corner").SetSizeDelta({300, 120}); }},
        {"anchors", [this] { Get<RectTransform>("Corner").SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); }},
        {"pivot", [this] { Get<RectTransform>("Corner").SetPivot({0, 0}); }},
        {"offsets", [this] { Get<RectTransform>("Corner").SetOffsetMin({-400, -300}); }},
        {"parent's size", [this] { Get<RectTransform>("Panel").SetSize({800, 300}); }},
        {"holder's size", [this] { Get<RectTransform>("Frame").SetSizeDelta({500, 50}); }},
        {"position", [this] { Get<RectTransform>("Corner").SetAnchoredPosition({-30, -40}); }},
        {"switched on", [this] { root->FindDescendant("Off")->SetActive(true); }},
        {"switched off", [this] { root->FindDescendant("Icon")->SetActive(false); }},
        {"order", [this] { root->FindDescendant("Icon")->SetSiblingIndex(0); }},
        {"destroyed", [this] { root->FindDescendant("Label")->Destroy(); }},
        {"set free", [this] { Get<RectTransform>("Icon").SetIsFree(true); }},
        {"grow", [this] { Get<RectTransform>("Fixed").SetGrow(1); }},
        {"spacing", [this] { Get<RowLayout>("Bar").SetSpacing(25); }},
        {"padding", [this] { Get<RowLayout>("Bar").SetPadding({5, 5, 5, 5}); }},
        {"screen", [this] { world.Get<Window>().SetSize(1280, 720); }},
        {"scale", [this] { root->GetComponent<Canvas>()->SetReferenceResolution({1280, 720}); }},
    };
    // The objects whose places are compared. Each change in the list above must move at least one
    // of them.
    const std::vector<std::string> names = {"Bar", "Label", "Icon", "Off", "Panel", "Filler", "Corner", "Cell"};
    const auto placements = [&] {
        std::vector<std::array<float, 4>> rects;
        for (const std::string& name : names) {
            SceneObject* object = root->FindDescendant(name);
            // An object that is gone or about to go counts as an empty rectangle, so the list
            // keeps its length and a destroyed object shows as a change.
            const Rect rect = object && !object->IsDoomed() ? Get<RectTransform>(name).ScreenRect() : Rect{};
            rects.push_back({rect.x, rect.y, rect.width, rect.height});
        }
        return rects;
    };
    for (const Case& item : cases) {
        // Set again for each case, because the one named "screen" leaves a smaller window behind.
        world.Get<Window>().SetSize(1920, 1080);
        Show(R"({"name": "Bar", "components": {"Rect": {"anchor": "bottom-left", "height": 40}, "Row": {"spacing": 10},
                                               "Fit": {"width": true}},
                 "children": [{"name": "Label", "components": {"Text": {"text": "ab"}, "Fit": {"width": true}}},
                              {"name": "Icon", "components": {"Rect": {"width": 100}}},
                              {"name": "Off", "active": false, "components": {"Rect": {"width": 50}}}]},
                {"name": "Panel", "components": {"Rect": {"anchor": "top-left", "size": [600, 200]}, "Row": {}},
                 "children": [{"name": "Filler"}, {"name": "Fixed", "components": {"Rect": {"width": 100}}},
                              {"name": "Corner", "components": {"Rect": {"anchor": "top-right", "size": [200, 100], "free": true}}}]},
                {"name": "Frame", "components": {"Rect": {"anchor": "center", "size": [300, 50]}},
                 "children": [{"name": "Inner", "components": {"Row": {}}, "children": [{"name": "Cell"}]}]})");
        // Lets the new canvas come to rest, so that a difference from `before` can only come from
        // the change.
        RunFrames(2);
        const auto before = placements();
        item.change();
        RunFrames(1);
        const auto shown = placements();
        // A guard for the test itself: a change without a visible effect would pass the comparison
        // below without proving anything.
        EXPECT_NE(shown, before) << item.name << " moved nothing, so the case shows nothing";
        // Forces a fresh layout and measures again. If the frame had left something out of date,
        // the second measurement would differ from `shown`.
        Get<RectTransform>("Bar").ForceLayout();
        Get<RectTransform>("Panel").ForceLayout();
        EXPECT_EQ(shown, placements()) << item.name << " showed a stale layout";
        // The old canvas must be gone before the next case, which builds objects with the same
        // names.
        root->Destroy();
        RunFrames(1);
    }
}

TEST(Markup, ShowsWhatIsNoTagAndWhatWasEscaped) {
    // Known tags vanish and a line break tag becomes a real line break.
    EXPECT_EQ(StripMarkup("<b>a</b> <color=#ff0000>b</color><br><size=30>c</size>"), "a b\nc");
    // A lone angle bracket, an unknown tag and an unfinished one are ordinary text and stay as
    // they are.
    for (const std::string text : {"1 < 2 > 0", "<blink>x", "<b"}) EXPECT_EQ(StripMarkup(text), text);
    // Escaped text must come back unchanged. The second sample closes a noparse itself, and the
    // size tag behind it must still be plain text.
    for (const std::string typed : {"<b>x</b>", "</noparse><size=900>x"}) EXPECT_EQ(StripMarkup(EscapeMarkup(typed)), typed);
}

TEST_F(CanvasTest, TextWrapsAtBlanksAndShrinksOrIsCutToFit) {
    Show(R"({"name": "Label", "components": {"Rect": {"size": [100, 200]}, "Text": {"text": "alpha bravo delta", "wrap": true}}},
            {"name": "Shrunk", "components": {"Rect": {"size": [100, 30]}, "Text": {"text": "alpha bravo", "minSize": 10}}},
            {"name": "Cut", "components": {"Rect": {"size": [100, 30]}, "Text": {"text": "alpha bravo", "ellipsis": true}}})");
    // At this size no two of the words fit side by side into 100, so each gets a line of its own.
    EXPECT_EQ(Get<Text>("Label").LineCount(), 3);
    for (const char* name : {"Shrunk", "Cut"}) {
        // The preferred width shows that the text would not fit as it is, so the smaller laid-out
        // width is the work of the fitting.
        EXPECT_GT(Get<Text>(name).PreferredWidth(), 100);
        EXPECT_LE(Get<Text>(name).Layout().Size().x, 100);
    }
    // Shrinking keeps the whole text down to the last letter of "bravo", while cutting ends it
    // with an ellipsis.
    EXPECT_EQ(Get<Text>("Shrunk").Layout().Characters().back().code, U'o');
    EXPECT_EQ(Get<Text>("Cut").Layout().Characters().back().code, U'…');
}

TEST_F(CanvasTest, ThePointerMeetsTheFrontmostTargetThatIsNeitherClippedNorFadedOut) {
    Show(R"({"name": "Back", "components": {"Image": {"hit": true}}},
            {"name": "Clip", "components": {"Rect": {"size": [100, 100]}, "Clip": {}},
             "children": [{"name": "Inside", "components": {"Rect": {"margin": -200}, "Image": {"hit": true, "alpha": 0}}}]},
            {"name": "Faded", "components": {"Group": {"alpha": 0}, "Image": {"hit": true}}},
            {"name": "Decoration", "components": {"Image": {}}})");
    // Faded and Decoration lie in front, but a group with an alpha of 0 and an image without `hit`
    // let the pointer through. Inside has an alpha of 0 on the image alone and is still a target.
    EXPECT_EQ(world.Get<CanvasSystem>().HitAt({960, 540})->Name(), "Inside");
    // Inside reaches 200 beyond its parent on each side, so it covers this point too. The clip
    // ends at 960 + 50 = 1010, however, and what it cuts off cannot be hit.
    EXPECT_EQ(world.Get<CanvasSystem>().HitAt({1060, 540})->Name(), "Back");
}

TEST_F(CanvasTest, DraggingAListScrollsItAndClicksNothing) {
    Show(R"({"name": "List", "base": "UI/ScrollList", "components": {"Rect": {"size": [400, 200]}}, "children": [
              {"name": "Viewport/Content", "children": [
                {"name": "Entry", "components": {"Rect": {"height": 400}, "Image": {"hit": true}, "Button": {}}}]}]})");
    int clicks = 0;
    Get<Button>("Entry").clicked.Subscribe(*root, [&] { ++clicks; });
    // Three pixels are still a click, not a drag: the button fires and the list stays at 1, its
    // top.
    DragMouse({960, 500}, {960, 503});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Get<ScrollView>("List").VerticalNormalizedPosition(), 1);
    // The content is only 200 higher than the list, so this drag goes far past the end. The frames
    // after it let the list come to rest at 0, its bottom, and the button under the pointer must
    // not have fired.
    DragMouse({960, 450}, {960, 2000});
    RunFrames(60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Get<ScrollView>("List").VerticalNormalizedPosition(), 0);
}

TEST_F(CanvasTest, AFieldCountsCharactersAndHidesAPassword) {
    Show(R"({"name": "Field", "base": "UI/InputField", "components": {"InputField": {"limit": 4, "contentType": "Password"}}})");
    InputField& field = Get<InputField>("Field");
    std::vector<std::string> submitted;
    field.submitted.Subscribe(field, [&](const std::string& text) { submitted.push_back(text); });
    field.Select();
    // The limit of 4 counts characters, not bytes: "añbñ" is kept, which is 6 bytes in UTF-8, and
    // the c is dropped. Left steps back over the last ñ as a whole, so Backspace removes the b and
    // leaves "aññ".
    Send(TextEvent{"añbñc"});
    Tap(Key::Left);
    Tap(Key::Backspace);
    field.SelectAll();
    // Everything is selected, yet a password gives out no selected text, and its label must not
    // show the letters either.
    EXPECT_EQ(field.SelectedText(), "");
    EXPECT_THAT(field.Label().Content(), testing::Not(testing::HasSubstr("a")));
    Tap(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("aññ"));
}

TEST_F(CanvasTest, TheFocusMovesToTheNearestControlThatWay) {
    Show(R"({"name": "Middle", "components": {"Rect": {"size": [100, 50]}, "Button": {}}},
            {"name": "Dead", "components": {"Rect": {"size": [100, 50], "pos": [150, 0]}, "Button": {"interactable": false}}},
            {"name": "Right", "components": {"Rect": {"size": [100, 50], "pos": [300, 0]}, "Button": {}}},
            {"name": "Above", "components": {"Rect": {"size": [100, 50], "pos": [0, 100]}, "Button": {}}})");
    Get<Button>("Middle").Select();
    Tap(Key::PadRight);
    // Dead is nearer, but it cannot be used and is passed over.
    EXPECT_TRUE(Get<Button>("Right").IsFocused());
    Tap(Key::PadRight);
    // Nothing lies further to the right, so the focus stays where it is and does not jump round.
    EXPECT_TRUE(Get<Button>("Right").IsFocused());
}

TEST_F(CanvasTest, TabGoesInReadingOrderRoundTheEndsAndTakesAFieldInItsItemAsOneStop) {
    Show(R"({"name": "Second", "components": {"Rect": {"size": [100, 50], "pos": [150, 100]}, "Button": {}}},
            {"name": "First", "components": {"Rect": {"size": [100, 80], "pos": [0, 110]}, "Button": {}}},
            {"name": "Item", "components": {"Rect": {"size": [400, 60], "pos": [0, 0]}, "Button": {}}, "children": [
              {"name": "Field", "base": "UI/InputField"}]},
            {"name": "Last", "components": {"Rect": {"size": [100, 50], "pos": [0, -100]}, "Button": {}}})");
    // The objects are listed out of order on purpose, so the places must decide. First and Second
    // differ by 10 in height but overlap, which makes them one row, read from the left.
    Get<Button>("First").Select();
    std::vector<std::string> order;
    for (int step = 0; step < 4; ++step) {
        Tap(Key::Tab);
        // Notes whichever control holds the focus after each step. Field is in the list so that a
        // stop on it beside its Item would show up in the order.
        for (const char* name : {"First", "Second", "Item", "Field", "Last"}) {
            if (Get<Selectable>(name).IsFocused()) order.push_back(name);
        }
    }
    EXPECT_THAT(order, ElementsAre("Second", "Item", "Last", "First"));
    // From the field, on past its own item.
    Get<InputField>("Field").Select();
    Tap(Key::Tab);
    EXPECT_TRUE(Get<Button>("Last").IsFocused());
    // Shift is not let go again in this test, so all the steps that follow go backwards.
    Send(KeyEvent{Key::LeftShift, true});
    Tap(Key::Tab);
    // Going back may land on either of the two, as they are one stop. The next step must then
    // leave both and reach Second.
    EXPECT_TRUE(Get<Button>("Item").IsFocused() || Get<InputField>("Field").IsFocused());
    Tap(Key::Tab);
    EXPECT_TRUE(Get<Button>("Second").IsFocused());
    // Backwards from the first, round to the last.
    Tap(Key::Tab);
    EXPECT_TRUE(Get<Button>("First").IsFocused());
    Tap(Key::Tab);
    EXPECT_TRUE(Get<Button>("Last").IsFocused());
}

// A list is walked through before the panel beside it, a card before the button on it, and a sheet that is faded out is
// no stop at all, although row by row the cards' buttons would come first.
TEST_F(CanvasTest, TabWalksAGroupThroughBeforeTheNextAndPassesOverAFadedSheet) {
    Show(R"({"name": "Menu", "components": {"Rect": {"size": [200, 300], "pos": [-400, 0]}}, "children": [
              {"name": "Top", "components": {"Rect": {"size": [200, 50], "pos": [0, 100]}, "Button": {}}},
              {"name": "Bottom", "components": {"Rect": {"size": [200, 50], "pos": [0, -100]}, "Button": {}}}]},
            {"name": "Cards", "components": {"Rect": {"size": [600, 300], "pos": [100, 0]}}, "children": [
              {"name": "Left", "components": {"Rect": {"size": [250, 300], "pos": [-150, 0]}, "Button": {}}, "children": [
                {"name": "LeftInfo", "components": {"Rect": {"size": [40, 40], "pos": [80, 120]}, "Button": {}}}]},
              {"name": "Right", "components": {"Rect": {"size": [250, 300], "pos": [150, 0]}, "Button": {}}, "children": [
                {"name": "RightInfo", "components": {"Rect": {"size": [40, 40], "pos": [80, 120]}, "Button": {}}}]}]},
            {"name": "Sheet", "components": {"Rect": {"size": [300, 300], "pos": [600, 0]}, "Group": {"alpha": 0}}, "children": [
              {"name": "Close", "components": {"Rect": {"size": [50, 50]}, "Button": {}}}]})");
    Get<Button>("Top").Select();
    std::vector<std::string> order;
    // Six steps from Top visit the five other controls and come back to it. Close is in the list
    // of names so that a stop on the faded sheet would be noticed.
    for (int step = 0; step < 6; ++step) {
        Tap(Key::Tab);
        for (const char* name : {"Top", "Bottom", "Left", "LeftInfo", "Right", "RightInfo", "Close"}) {
            if (Get<Selectable>(name).IsFocused()) order.push_back(name);
        }
    }
    EXPECT_THAT(order, ElementsAre("Bottom", "Left", "LeftInfo", "Right", "RightInfo", "Top"));
}

// Only one control wears the ring: the one that the keys hold, and a hovered one only while the keys hold none.
TEST_F(CanvasTest, TheRingShowsWhereTheKeysActAndOnHoverOnlyWithoutAFocus) {
    // The same child for both buttons, which name it as their highlight. It starts inactive, so a
    // lit ring is the button's doing.
    const std::string ring = R"("children": [{"name": "Ring", "active": false}])";
    Show(
        R"({"name": "Held", "components": {"Rect": {"size": [100, 50]}, "Button": {"highlight": "Ring"}, "Image": {"hit": true}}, )" +
        ring + R"(},
            {"name": "Hovered", "components": {"Rect": {"size": [100, 50], "pos": [300, 0]}, "Button": {"highlight": "Ring"}, "Image": {"hit": true}},
             )" +
        ring + "}");
    // The ring is the first and only child of each button.
    const auto isLit = [&](const std::string& name) { return root->FindDescendant(name)->Child(0).IsActive(); };
    Send(PointerEvent{Get<RectTransform>("Hovered").ScreenRect().Center()});
    RunFrames(4);
    EXPECT_TRUE(isLit("Hovered"));
    // The pointer still rests on the other button, yet its ring must go out as soon as a control
    // holds the focus.
    Get<Button>("Held").Select();
    RunFrames(1);
    EXPECT_TRUE(isLit("Held"));
    EXPECT_FALSE(isLit("Hovered"));
    // The pointer has not moved since, so the hover must have been remembered while the focus hid
    // its ring.
    Get<Button>("Held").Deselect();
    RunFrames(1);
    EXPECT_TRUE(isLit("Hovered"));
}

TEST_F(CanvasTest, AShortcutWithControlTypesNothingIntoAField) {
    Show(R"({"name": "Field", "base": "UI/InputField"})");
    InputField& field = Get<InputField>("Field");
    field.Select();
    Send(TextEvent{"Fox"});
    Send(KeyEvent{Key::LeftControl, true});
    Send(KeyEvent{Key::A, true});
    // The letter can arrive as text as well as a key. With Control held it must be ignored, or it
    // would replace the selected word.
    Send(TextEvent{"a"});
    Send(KeyEvent{Key::A, false});
    Send(KeyEvent{Key::LeftControl, false});
    EXPECT_EQ(field.SelectedText(), "Fox");
    // With Control released typing works again, and it replaces the whole selection, so only the
    // new letter is left.
    Send(TextEvent{"y"});
    EXPECT_EQ(field.Content(), "y");
}

// A quick hand, or a slow frame, lets go of both keys of a shortcut before the frame is handled.
TEST_F(CanvasTest, AShortcutLetGoWithinOneFrameStillActs) {
    Show(R"({"name": "Field", "base": "UI/InputField"})");
    InputField& field = Get<InputField>("Field");
    field.Select();
    Send(TextEvent{"Fox"});
    // Injected directly because Send would run a frame after each event. By the time the frame
    // runs neither key is down, so the field has to go by the order of the events and not by the
    // final state of the keys.
    for (const auto& [key, isDown] :
         {std::pair{Key::LeftControl, true}, {Key::A, true}, {Key::A, false}, {Key::LeftControl, false}})
        world.Get<Input>().Inject(KeyEvent{key, isDown});
    RunFrames(1);
    EXPECT_EQ(field.SelectedText(), "Fox");
}

TEST_F(CanvasTest, AKeyConfirmsOnlyWhatHadTheFocusWhenItWentDown) {
    Show(R"({"name": "Old", "components": {"Rect": {"size": [100, 50]}, "Button": {}}},
            {"name": "New", "components": {"Rect": {"size": [100, 50], "pos": [300, 0]}, "Button": {}}})");
    int clicks = 0;
    Get<Button>("New").clicked.Subscribe(Get<Button>("New"), [&] { ++clicks; });
    Get<Button>("Old").Select();
    RunFrames(1);
    // Something else moves the focus in the frame in which the key arrives.
    world.Get<Input>().Inject(KeyEvent{Key::Enter, true});
    // The key was injected while Old had the focus, and no frame has run since. New must not take
    // the press for its own, nor the release that follows.
    Get<Button>("New").Select();
    RunFrames(1);
    Send(KeyEvent{Key::Enter, false});
    EXPECT_EQ(clicks, 0);
    // A press that begins while New already has the focus does click it, so the zero above is not
    // due to a dead button.
    Tap(Key::Space);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
