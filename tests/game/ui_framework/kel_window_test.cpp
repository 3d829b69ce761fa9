/*
 * Checks how windows are shown, set up, stacked and closed, and how events climb from child views,
 * by a Spy controller that notes its hooks in a list. The fixture registers Spy and writes the
 * window and tab templates before StartUi, which names their folder. Show opens a window and
 * returns its Spy. Take empties the list, so that a test can drop the calls of the opening before
 * the step it checks.
 */
#include "engine/window/window.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "support/ui_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two of the numbers that a spy notes.
struct SpyPair {
    int first = 0;
    int second = 0;
};

/// Notes the hooks that reach it.
class Spy final : public KelController {
public:
    std::vector<std::string> Take() { return std::exchange(m_calls, {}); }

    // Init runs in the frame after Show, so a test can still set this on the window it has just
    // shown.
    bool failsInInit = false;

private:
    void OnSetup(const KelParams& param) override { m_calls.push_back("setup " + Join(param.GetParam(), " ")); }
    void Init() override {
        m_calls.push_back("init");
        if (failsInInit) throw std::runtime_error("broken");
    }
    void OnViewOpen() override { m_calls.push_back("open"); }
    void OnChildClick(const KelViewEventArgs& e) override { m_calls.push_back(fmt::format("click {} {}", e.Item(), e.Index())); }
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override {
        m_calls.push_back(fmt::format("{} {}", e.Index(), selected));
    }
    void OnResolutionChange(const KelResolutionParams& param) override {
        m_calls.push_back(fmt::format("width {}", param.ActiveWidth()));
    }

    std::vector<std::string> m_calls;
};

class KelWindowTest : public Testing::UiTest {
protected:
    KelWindowTest() {
        Classes().Add<Spy>("Spy");
        for (const char* id : {"Shop", "Mail", "Chat"}) {
            Write(fmt::format("resources/Probe/{}.json", id),
                  fmt::format(R"({{"base": "UI/Window", "with": {{"id": "{}", "controller": "Spy"}}}})", id));
        }
        // Lies one folder deeper than itemsFolder names, so subfolders are searched as well.
        Write("resources/Probe/Deep/Tab.json", R"({"base": "UI/Tab", "with": {"id": "Tab", "controller": "KelController"},
                                                   "components": {"KelController": {"sound": null}}})");
        StartUi(R"("windowsFolder": "Probe", "itemsFolder": "Probe", "persistentWindows": ["Chat"])");
    }

    Spy& Show(KelWindow window) {
        KelGUI::Show(window);
        return dynamic_cast<Spy&>(*KelGUI::GetWindowController(window));
    }
};

TEST_F(KelWindowTest, EarlySetupsArriveAsOneAndAFailingInitDoesNotKeepTheWindowShut) {
    EXPECT_TRUE(manager->Show(KelWindow::Shop, {1}));
    // Showing a window that is up returns false and drops its parameters; 99 does not reach the
    // setup below.
    EXPECT_FALSE(manager->Show(KelWindow::Shop, {99}));
    Spy& shop = Show(KelWindow::Shop);
    // The packed pair adds 2 and 3 to the waiting 1. Once the window is open, a Setup arrives at
    // once, as 4 does.
    shop.Setup(PackEvent(SpyPair{.first = 2, .second = 3}));
    shop.failsInInit = true;
    RunFrames(1);
    shop.Setup({4});
    EXPECT_THAT(shop.Take(), ElementsAre("setup 1 2 3", "init", "width 1920", "open", "setup 4"));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Shop: some exception on Init: broken!")));
}

TEST_F(KelWindowTest, AHiddenWindowLeavesTheRegistryAtOnceAndPersistentOnesStay) {
    KelGUI::Show({KelWindow::Shop, KelWindow::Mail, KelWindow::Chat});
    RunSeconds(1);
    const Handle<Spy> old = Show(KelWindow::Shop);
    manager->HideAllBut(KelWindow::Mail);
    // Shop has left the stack though its object is still closing, so showing it again makes a new
    // one beside the old. Chat stays because it is persistent; KillAllBut further down removes it
    // too.
    EXPECT_EQ(manager->WindowStack().ToString(), "{ Stack (2): Mail Chat }");
    EXPECT_NE(&Show(KelWindow::Shop), old.Get());
    RunFrames(2);
    EXPECT_TRUE(old);
    RunSeconds(1);
    EXPECT_FALSE(old);
    manager->KillAllBut(KelWindow::Shop);
    EXPECT_EQ(manager->WindowStack().ToString(), "{ Stack (1): Shop }");

    EXPECT_FALSE(manager->Show(KelWindow::Kit, {}));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("window 'Kit' not found")));
}

TEST_F(KelWindowTest, AWindowsCloseAlwaysFinishes) {
    // These states could keep a Close set from completing. Hide must still destroy the window
    // within a second, which empties the handle.
    const std::pair<const char*, std::function<void(KelView&)>> troubles[] = {
        {"inactive", [](KelView& view) { view.Owner().SetActive(false); }},
        {"being disabled", [](KelView& view) { view.Disable(); }},
        {"its Open still queued", [](KelView& view) { view.Disable(), view.PlayAnimation(KelAnimationEvent::Open); }},
        {"its animation killed", [](KelView& view) { view.Disable(), view.KillAnimations(); }},
        {"its Close killed", [](KelView& view) { view.Close(), view.KillAnimations(); }},
        {"its Close cancelled", [](KelView& view) { view.Disable(), view.Close(), view.PlayAnimation(KelAnimationEvent::Open); }},
    };
    for (const auto& [name, trouble] : troubles) {
        const Handle<Spy> window = Show(KelWindow::Shop);
        RunSeconds(1);
        trouble(window->View());
        KelGUI::Hide(KelWindow::Shop);
        RunSeconds(1);
        EXPECT_FALSE(window) << name;
    }
}

TEST_F(KelWindowTest, EventsClimbToTheWindowAndOnlyClicksReachTheRoot) {
    Spy& shop = Show(KelWindow::Shop);
    shop.View().isRadioGroup = true;
    for (int index : {0, 1}) shop.AddItem(KelItem::Tab, {}, index, {});
    RunFrames(2);
    shop.Take();
    std::vector<KelViewEvent> atRoot;
    KelManager::OnUIEvent().Subscribe(shop, [&](const KelViewEventArgs& e) { atRoot.push_back(e.viewEvent); });

    // With true the click notifies neither the window nor the root, but it does select: tab 0 is
    // the one that reports false when the radio group moves on to tab 1.
    KelGUI::GetController(KelItem::Tab, 0)->View().Click(true);
    EXPECT_THAT(shop.Take(), ElementsAre());
    shop.GetChild(1)->View().Click();
    EXPECT_THAT(shop.Take(), ElementsAre("click Tab 1", "1 true", "0 false"));
    EXPECT_THAT(atRoot, ElementsAre(KelViewEvent::Click));
    EXPECT_EQ(KelGUI::GetWindow(*shop.GetChild(1)), KelWindow::Shop);
}

TEST_F(KelWindowTest, NearerChildrenAreFoundFirstAndKilledOnesAreForgottenAtOnce) {
    Spy& shop = Show(KelWindow::Shop);
    KelController& first = shop.AddItem(KelItem::Tab, {}, 0, {});
    KelController& deep = first.AddItem(KelItem::Tab, {}, 2, {});
    KelController& near = shop.AddItem(KelItem::Tab, {}, 2, {});
    // near was added after deep but is a direct child, so the search finds it first. KelItem::None
    // matches tabs too.
    EXPECT_EQ(shop.GetChild(KelItem::Tab, 2), &near);
    EXPECT_THAT(shop.FilterChildren(KelItem::None, 2), ElementsAre(&near, &deep));
    shop.KillChildren(KelItem::Tab);
    EXPECT_EQ(shop.Count(), 0);

    shop.AddChildren(3, KelItem::Tab);
    // One child is made at once, the others in the following frames.
    EXPECT_EQ(shop.Count(), 1);
    RunFrames(5);
    EXPECT_EQ(shop.Owner().ChildCount(), 3);
}

TEST_F(KelWindowTest, WindowsHearOfANewScreenSize) {
    Spy& shop = Show(KelWindow::Shop);
    RunFrames(1);
    shop.Take();
    world.Get<Window>().SetSize(2436, 1125);
    RunFrames(3);
    // 1080 x 2436 / 1125 = 2338.56, cut to 2338, while the height stays at 1080.
    EXPECT_THAT(shop.Take(), ElementsAre("width 2338"));
    EXPECT_EQ(KelGUI::ResolutionParameters().proportionalWidth, 1999);
    EXPECT_NEAR(shop.Rect().Height(), 1080, 0.01);

    const KelResolutionParams narrow({1440, 1080}, {1920, 1080});
    // 1440 - 1920 = -480; 1440 x 1080 / 1920 = 810 is the height that keeps the reference's shape;
    // 1080 x 1920 / 1440 = 1440 is the height in reference units.
    EXPECT_EQ(std::tuple(narrow.difference, narrow.fitInHeight, narrow.ActiveHeight()), std::tuple(-480, 810, 1440));
}

}  // namespace
}  // namespace Orv
