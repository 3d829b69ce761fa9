/*
 * Places a text box in the hangar and checks how the markup in its text is laid out: commands in
 * braces turn into pictures and links, and stray braces are shown as they stand. The tests read
 * both the page, whose text keeps its colour tags, and the widget, whose plain content has none.
 */
#include "engine/canvas/text.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/widgets/tamric_text_box.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

class TextBox : public ScreensTest {
protected:
    TamricTextBox& Show(const std::string& text, int width = 600, const KelParams& options = {}) {
        EnterHangar();
        auto& box = *Place(fmt::format(R"({{"name": "Box", "base": "UI/TextBox", "components": {{"Rect": {{"width": {}}},
                                            "TamricTextBox": {{"useSeparators": true, "quotesColor": "#00FF00"}}}}}})",
                                       width))
                         .GetComponent<TamricTextBox>();
        box.Setup(PackEvent(TextBoxPageSetup{.page = TamricTextBoxPage{"first", "Orders", text}}).MergeNamed(options));
        RunSeconds(0.5f);
        return box;
    }

    static std::string Shown(TamricTextBox& box) { return box.GetWidget("Text")->TextComp()->PlainContent(); }
};

TEST_F(TextBox, CommandsBecomePicturesSeparatorsAndLinksThatCanBeClicked) {
    // A command with an empty first field is a link, followed by its text and its target, here
    // rules. The doubled backslash hands the box a backslash and an n, which it turns into a line
    // break itself.
    TamricTextBox& box =
        Show("Take {Icon_Gold,50} for \"Tern\" and then read {,the rules of engagement for this map,rules}.\\n\\nGood| luck.");
    const TamricTextBoxPage& page = box.CurrentPage();
    EXPECT_THAT(page.Text, testing::HasSubstr("<color=#00ff00>\"Tern\"</color>"));
    EXPECT_THAT(Shown(box), testing::EndsWith("for this map.\n\u00A0\nGood luck."));
    ASSERT_EQ(page.Images.size(), 1);
    EXPECT_NEAR(page.Images[0].position.x, box.GetTextLength("Take") + 20, 8);
    EXPECT_EQ(page.Separators.size(), 1);

    ASSERT_EQ(page.Links.size(), 2) << "the link wraps";
    // y grows downwards, so the first entry is the link's lower part, which starts at the left
    // edge of the second line. Both parts must send the same target.
    EXPECT_EQ(page.Links[0].position.x, 0);
    EXPECT_GT(page.Links[0].position.y, page.Links[1].position.y);
    Play("click Box/Link0\nclick Box/Link1");
    ASSERT_EQ(heard.events[KelEvent::TextBoxLink].size(), 2);
    for (const KelParams& link : heard.events[KelEvent::TextBoxLink]) EXPECT_EQ(link.String(), "rules");
}

TEST_F(TextBox, StrayBracesAreShownAndAPictureWiderThanTheBoxEndsTheLayout) {
    // At a width of 44 the picture fits on no line. It moves down and is then placed anyway, as
    // moving on until it fits would never end.
    TamricTextBox& box = Show("} {Icon_Gold} {open", 44);
    EXPECT_THAT(Shown(box), testing::AllOf(testing::StartsWith("} "), testing::EndsWith(" {open")));
    ASSERT_EQ(box.CurrentPage().Images.size(), 1);
    EXPECT_GT(box.CurrentPage().Images[0].position.y, 20) << "it moved to the next line";
}

TEST_F(TextBox, GoesBackThroughItsPagesAndTakesAManualRectangle) {
    const KelParams place = TamricTextBox::GetParams({0, 1}, {0, 1}, {1, 1}, {100, 300}, {-50, 400});
    TamricTextBox& box = Show("{,Next,second}", 600, place.AddByID("ManualRect", true).AddByID("AutoSize", false));
    EXPECT_EQ(box.Rect().Size(), Vec2(1520, 400));
    EXPECT_LT(box.GetWidget("Main")->Position().x, 0);
    box.View().PlayAnimation(KelAnimationEvent::Open);
    RunSeconds(0.5f);
    EXPECT_EQ(box.GetWidget("Main")->Position(), Vec2(0));

    box.NewPage({"second", "Later", "No links"});
    RunSeconds(0.1f);
    EXPECT_EQ(std::pair(Shown(box), box.Count()), std::pair(std::string("No links"), 0));
    box.Back();
    // There is one page to go back to, so the second call must leave the first page in place.
    box.Back();
    RunSeconds(0.1f);
    EXPECT_EQ(std::pair(Shown(box), box.Count()), std::pair(std::string("Next"), 1));
}

}  // namespace
}  // namespace Testing
