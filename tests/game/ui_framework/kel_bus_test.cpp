/*
 * Checks the interface's event bus, the parameter bags that its events carry and its debug log. A
 * bag holds values told apart by type, named values and an optional id; a layout request travels
 * in one together with its window's set-up. The bus tests subscribe listeners to KelManager, raise
 * events or keys through KelGUI and compare what was noted in a shared list, so the order of
 * delivery is checked too.
 */
#include "game/contracts/ui_layer/pick_server_setup.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/widgets/smile_group_setup.h"
#include "support/ui_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(KelParams, CountsOnlyValuesOfTheTypeAskedFor) {
    const KelParams inner = KelParams{2, 3}.ID(9).AddByID("FromModel", true);
    // A nested bag is unpacked: its values and named values join the outer bag, but its id does
    // not. The null takes no place, which puts the text at index 1, and the window is not counted
    // as an int.
    const KelParams bag = KelParams::New(1, nullptr, "text", inner, KelWindow::Shop, 4);
    EXPECT_THAT(bag.GetList<int>(), ElementsAre(1, 2, 3, 4));
    // The index runs over the ints alone; there are four, so index 4 falls back to -1.
    EXPECT_EQ(bag.Get<int>(4, -1), -1);
    EXPECT_EQ(bag.GetAt(1), Value("text"));
    EXPECT_EQ(bag.Float(), 0);
    EXPECT_TRUE(bag.GetByID<bool>("FromModel"));
    EXPECT_FALSE(bag.HasID());

    // Set replaces every value of its type: both bools go and the new one is added at the end,
    // after the text.
    EXPECT_EQ((KelParams{false, "a", false}.Set(true).ToString()), "Param: {id=''; List(2): { a True}}");
    EXPECT_EQ(inner.Clone().GetID<int>(), 9);
    // Merging takes over the other bag's id, even when it has none, so the 9 is lost.
    EXPECT_FALSE(inner.Clone().Merge(KelParams()).HasID());
    EXPECT_EQ(inner.Merge(inner).Count(), 4);
}

TEST(LayoutRequest, CarriesItsSetUpApartFromItsOwnFields) {
    const KelParams atOnce = LayoutEventOf(LayoutRequestEvent{.window = KelWindow::PickServer, .isImmediate = true},
                                           PickServerSetup{.pickRegion = false});
    EXPECT_FALSE(SetupOf<PickServerSetup>(atOnce).pickRegion);
    EXPECT_TRUE(UnpackEvent<LayoutRequestEvent>(atOnce).isImmediate.value_or(false));

    const KelParams regions =
        LayoutEventOf(LayoutRequestEvent{.window = KelWindow::PickServer}, PickServerSetup{.pickRegion = true});
    EXPECT_TRUE(SetupOf<PickServerSetup>(regions).pickRegion);
    // An unset flag stays unset on the way and does not turn into false.
    EXPECT_FALSE(UnpackEvent<LayoutRequestEvent>(regions).isImmediate.has_value());

    const KelParams stickers = LayoutEventOf(LayoutRequestEvent{.window = KelWindow::SmileGroup},
                                             SmileGroupSetup{.tab = ChatTab::Clan, .opener = KelWindow::Chat});
    EXPECT_EQ(SetupOf<SmileGroupSetup>(stickers).opener, KelWindow::Chat);
    EXPECT_EQ(UnpackEvent<LayoutRequestEvent>(stickers).window, KelWindow::SmileGroup);
    EXPECT_TRUE(SetupOf(KelParams{KelWindow::Chat}).GetParam().empty()) << "a request without a set-up hands its window none";
}

TEST(KelParams, AnEmptyBagTakesNothingUntilAValueIsAdded) {
    const KelParams bag = KelParams::Empty().AddByID("delay", 1.0f).Merge({5}).Set(true);
    // The empty bag answers with the type's zero, not with the fallback of 7.
    EXPECT_EQ(bag.Get<int>(0, 7), 0);
    EXPECT_EQ(bag.ToString(), "Param: {id=''; param is NULL}");
    // Add gives the bag its first value, and bag itself has changed afterwards; the delay refused
    // earlier does not come back.
    EXPECT_FALSE(bag.Add(1).ContainsByID("delay"));
    EXPECT_EQ(bag.Count(), 1);
}

struct Listener final : IKelEventHandler {
    explicit Listener(std::function<void(KelEvent, const KelParams&)> onEvent) : hear(std::move(onEvent)) {}
    void KelEventHandler(KelEvent e, const KelParams& param) override { hear(e, param); }

    std::function<void(KelEvent, const KelParams&)> hear;
};

class KelBusTest : public Testing::UiTest {
protected:
    KelBusTest() { StartUi(); }

    Listener Noting(const std::string& name) {
        return Listener([this, name](KelEvent e, const KelParams&) { heard.push_back(name + EnumName(e)); });
    }

    std::vector<std::string> heard;
};

TEST_F(KelBusTest, AnEventReachesThoseWhoListenedWhenItWasRaised) {
    Listener removed = Noting("removed ");
    Listener late = Noting("late ");
    Listener first([&](KelEvent e, const KelParams&) {
        // The nested Gift reaches this listener too, and without this check would be raised again
        // without end.
        if (e != KelEvent::Page) return;
        KelManager::AddSubscriber(late);
        KelManager::RemoveSubscriber(removed);
        KelGUI::Event(KelEvent::Gift);
    });
    for (Listener* listener : {&first, &removed, &removed}) KelManager::AddSubscriber(*listener);
    KelGUI::Event(KelEvent::Page);
    // Gift is raised inside Page and finishes first, reaching the late listener but no longer the
    // removed one. Page then goes on to those listed when it was raised, and once only to the
    // listener added twice.
    EXPECT_THAT(heard, ElementsAre("late Gift", "removed Page"));
}

TEST_F(KelBusTest, DelayedEventsRunOnGameTimeAndFallDueNewestFirst) {
    Listener listener(
        [&](KelEvent e, const KelParams& param) { heard.push_back(Format("{0} {1}", e, param.GetByID<float>("delay"))); });
    KelManager::AddSubscriber(listener);
    KelGUI::Event(KelEvent::Page, {1}, 0.49f);
    KelGUI::Event(KelEvent::Gift, KelParams::Empty(), 0.49f);
    // With the scale at zero a whole second passes without using up any of the delay.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    // 29 frames are about 0.483 s, just short of 0.49, so both events are still waiting.
    RunFrames(29);
    EXPECT_THAT(heard, IsEmpty());
    RunSeconds(1);
    // The delay is stored in the event's own bag; the empty one refuses it, so Gift reads 0.
    EXPECT_THAT(heard, ElementsAre("Gift 0", "Page 0.49"));
}

TEST_F(KelBusTest, TicksKeepTheirPeriodsAndASecondManagerGivesWay) {
    const Handle<SceneObject> second = Make(R"({"base": "UI/Root"})");
    std::map<KelUpdateType, int> ticks;
    KelManager::OnUpdateEvent().Subscribe(*manager, [&](KelUpdateType type) { ++ticks[type]; });
    // The extra 0.3 s keeps the end clear of a tick: 5.3 s holds ten half seconds, five seconds
    // and one span of five.
    RunSeconds(5.3f);
    EXPECT_FALSE(second);
    EXPECT_EQ(ticks[KelUpdateType::Sec5], 1);
    EXPECT_EQ(ticks[KelUpdateType::Sec1], 5);
    EXPECT_EQ(ticks[KelUpdateType::Micro500], 10);
}

TEST_F(KelBusTest, AHeldKeyIsReportedOnceUntilTheStickIsCentred) {
    KelManager::OnInputEvent().Subscribe(*manager, [&](KelKeys key) { heard.push_back(EnumName(key)); });
    for (KelKeys key : {KelKeys::Up, KelKeys::Up, KelKeys::Esc, KelKeys::Center, KelKeys::Esc, KelKeys::Up}) KelGUI::Input(key);
    // The repeated Up is dropped, Center is not reported itself, and Up counts again after it. Of
    // the two Esc, one is reported.
    EXPECT_THAT(heard, ElementsAre("Up", "Esc", "Up"));
}

TEST_F(KelBusTest, TheDebugLogObeysItsSwitchesListsAndForceMarker) {
    using enum KelDebug::Source;
    KelDebug& log = *KelDebug::GetInstance();
    log.items[Setup] = {true, Color::White()};
    log.filter = {"", "keep"};
    log.ignore = {"noise"};
    Log::SetHandler([&](LogLevel, std::string_view text) { heard.emplace_back(text); });

    KelDebug::Log(Temp, "keep, but switched off");
    KelDebug::Log(Setup, "filtered");
    // The ignore list is held against the finished text, so a word that arrives as an argument
    // silences the line too.
    KelDebug::Log(Setup, "keep {0}", "noise");
    KelDebug::Log(Setup, "keep {0}", 1);
    // The leading marker carries the line past both lists and is cut off before it is written.
    KelDebug::Log(Setup, ">>>noise {0}");
    // The text asks for argument 1, but only argument 0 is given, so formatting fails and the
    // failure is logged.
    KelDebug::Error(Temp, "noise {1}", 1);
    EXPECT_THAT(heard, ElementsAre("<color=#007F7F>KelSetup: </color><color=#FFFFFF>keep 1</color>", HasSubstr("FF>noise {0}<"),
                                   HasSubstr("KelDebug format exception"), HasSubstr("KelDebug format exception")));
}

}  // namespace
}  // namespace Orv
