/*
 * Compares the templates with the program's sources and texts. The constructor collects the text
 * keys of the English files and, from the .cpp files under src/game, the widget names that a class
 * sets by literal, so the checkout must be there at run time. CheckAll assembles the templates of
 * one of the manager's tables, and Check holds the views in them against those two collections.
 * The second test looks for a control that starts with the focus.
 */
#include "app/register_classes.h"
#include "engine/canvas/text.h"
#include "engine/core/regex.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// Builds the templates of all windows and items without running them, so that none needs the services or the set-up of its
/// scene.
class TemplatesTest : public Testing::WorldTest {
protected:
    TemplatesTest() {
        RegisterClasses(world);
        const DataFolder& files = world.GetResources().Files();
        for (const std::string& file : files.List("texts/en")) {
            for (const std::string& key : files.ReadJson(file).Members().Keys()) m_textKeys.insert(key);
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(CheckoutFolder() / "src/game")) {
            if (entry.path().extension() == ".cpp") ReadWidgetNames(ReadWholeFile(entry).value_or(""));
        }
    }

    template <class Id>
    void CheckAll(const OrderedMap<Id, std::string>& paths, Id KelView::* id) {
        // id picks the field to compare, KelView::window or KelView::item, so one loop serves both
        // tables.
        for (const auto& [expected, path] : paths) {
            SCOPED_TRACE(path);
            try {
                // A DataError is caught inside the loop, so one broken template is reported and
                // the rest are still checked.
                SceneObject& top = Assembly(*world.GetResources().Load<Template>(path), {}).Root();
                const KelView* view = top.GetComponent<KelView>();
                EXPECT_TRUE(view && view->*id == expected) << "its view lacks the id " << EnumName(expected);
                for (const auto& nested : top.GetComponentsInChildren<KelView>(Search::IncludeInactive)) Check(*nested);
            } catch (const DataError& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }

private:
    /// Notes which widgets each class sets on its own view, by names that are written out.
    void ReadWidgetNames(const std::string& source) {
        // Three kinds of match: a method's head such as "void Foo::Init(" makes Foo the owner, a
        // brace in the first column ends it, and SetWidget("Title", ...) notes Title for the
        // owner. The look-behind passes over calls on another object, such as tab->SetWidget, but
        // View() may stand in front. The comma or bracket after the name leaves out names that are
        // put together at run time.
        static const Regex kMethodOrWidget(
            R"re((?m)^\w[^(\n]*?(\w+)::\w+\(|^\}|(?<![\w.>])(?:View\(\)\.)?(?:Set|Enable|Show|Hide)Widget\("(\w+)"[,)])re");
        std::string owner;
        for (const RegexMatch& match : kMethodOrWidget.Matches(source)) {
            if (match.groups.size() > 2 && !match.groups[2].empty()) {
                m_widgetsSetBy[owner].insert(match.groups[2]);
            } else {
                owner = match.groups.size() > 1 ? match.groups[1] : "";
            }
        }
    }

    void Check(KelView& view) {
        SCOPED_TRACE(view.Owner().Path());
        // Steps may target "Entire" without a widget of that name.
        std::set<std::string> widgets{"Entire"};
        for (KelWidget& widget : KelTools::GetFreeWidgets(view.Owner())) {
            widgets.insert(widget.Name());
            // Text with an underscore and no blank is taken for a key: "UI_Yes" is looked up,
            // "Well done" is not.
            const bool isKey = Contains(widget.Key(), "_") && !Contains(widget.Key(), " ");
            EXPECT_TRUE(!isKey || m_textKeys.contains(widget.Key())) << "there is no text " << widget.Key();
        }
        for (const KelAnimation& set : view.Sets()) {
            for (const auto& step : set.items)
                EXPECT_TRUE(widgets.contains(step.target)) << "a set lacks the widget " << step.target;
        }
        const KelAnimation* close = view.GetSet(KelAnimationEvent::Close);
        EXPECT_TRUE(!view.IsWindow() || (close && close->killOnComplete)) << "a window needs a Close set that kills it";
        EXPECT_TRUE(!view.clickAfterOpen || view.GetSet(KelAnimationEvent::Open)) << "clickAfterOpen needs an Open set";

        const auto controllers = view.Owner().GetComponents<KelController>();
        // ASSERT leaves Check here, so the widgets below are not compared when two controllers
        // make the class unclear.
        ASSERT_LE(controllers.size(), 1) << "name the controller's class in \"with\"";
        for (const std::string& name : m_widgetsSetBy[controllers.empty() ? "KelController" : controllers[0]->ClassName()]) {
            EXPECT_TRUE(widgets.contains(name)) << "its controller sets the missing widget " << name;
        }
    }

    std::set<std::string> m_textKeys;
    std::map<std::string, std::set<std::string>> m_widgetsSetBy;
};

TEST_F(TemplatesTest, EveryWindowAndItemHasItsFieldsWidgetsSpritesAndTexts) {
    const auto& manager = *Assembly(*world.GetResources().Load<Template>("UI/Root"), {}).Root().GetComponent<KelManager>();
    // An empty table would let CheckAll pass without checking a template.
    ASSERT_FALSE(manager.SourcesDictItm().empty());
    CheckAll(manager.SourcesDictWnd(), &KelView::window);
    CheckAll(manager.SourcesDictItm(), &KelView::item);
}

/// Whether a control in the tree is marked as the one that the keys' focus starts on.
bool HoldsAMainAction(SceneObject& top) {
    const auto controls = top.GetComponentsInChildren<BKController>(Search::IncludeInactive);
    return std::ranges::any_of(controls, [](const auto& control) { return control->focusFirst; });
}

TEST_F(TemplatesTest, EveryBoxOpensWithAControlInFocus) {
    // The boxes whose main action is on a card that they add as they are set up.
    const std::pair<KelWindow, KelItem> actionsOnCards[] = {{KelWindow::DailyBonus, KelItem::DailyBonus}};
    const auto& manager = *Assembly(*world.GetResources().Load<Template>("UI/Root"), {}).Root().GetComponent<KelManager>();
    for (const auto& [window, path] : manager.SourcesDictWnd()) {
        SceneObject& top = Assembly(*world.GetResources().Load<Template>(path), {}).Root();
        // Windows without Panel/Close do not count as boxes and are passed over.
        if (!top.Find("Panel/Close")) continue;
        const auto* card = std::ranges::find(actionsOnCards, window, &std::pair<KelWindow, KelItem>::first);
        const bool isOnCard = card != std::end(actionsOnCards);
        // For a window in the table, the card's template is assembled and searched in place of the
        // window's.
        SceneObject& holder =
            isOnCard ? Assembly(*world.GetResources().Load<Template>(manager.SourcesDictItm().At(card->second)), {}).Root() : top;
        EXPECT_TRUE(HoldsAMainAction(holder)) << path << " has no control that the focus starts on";
    }
}

}  // namespace
}  // namespace Orv
