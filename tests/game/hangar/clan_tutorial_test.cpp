/*
 * Drives the clan tutorial with the messages the interface would send and checks which steps it
 * shows and when it reports a tab as done. The fixture builds the component from a small template
 * and subscribes a recorder to it, so the tests judge it by what it sends. Completed tabs are kept
 * in the profile, which decides whether a visit shows anything.
 */
#include "game/hangar/tutorial/clan_tutorial.h"

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/profile/clan_tutorial_complete_message.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "support/bus_recorder.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

/// A clan tutorial whose second tab has two steps, beside the real hangar.
class ClanTutorialTest : public Testing::HangarTest {
protected:
    // Tabs count from 0, so this one takes its steps from "steps2".
    static constexpr int kTab = 1;

    void SetUp() override {
        HangarTest::SetUp();
        // Comes before the component is made, which therefore finds the first tab already
        // completed.
        Get<IProfile>().Reaction(Message::ClanTutorialComplete, Pack(ClanTutorialCompleteMessage{.tab = 0}));
        SceneObject& object = Instantiate(*Template::Parse(R"({"components": {"ClanTutorial": {"steps2": [
            {"stepName": "One", "elementID": 31, "text": "First", "clansPos": [1, 2]},
            {"stepName": "Two", "elementID": 32, "text": "Second"}]}}})"));
        tutorial = object.GetComponent<ClanTutorial>();
        tutorial->AddSubscriber(heard);
        RunSeconds(0.1f);
    }

    void Tell(Message message, const Parameters& parameters) {
        // Sent over the interface's event bus, then given a moment of game time to take effect.
        Get<IUI>().Event(message, parameters);
        RunSeconds(0.1f);
    }
    void Skip() { Tell(Message::Button, Pack(ButtonMessage{.key = ButtonKey::SkipTutor, .mode = ButtonMode::Down})); }
    // Reads the steps back from the layout requests, in the order they were sent. The recorder is
    // never cleared, so the list covers the whole test.
    std::vector<int> ShownElements() const {
        std::vector<int> shown;
        for (const auto& layout : heard.Of(Message::LayoutRequest)) shown.push_back(SetupOf<CoachStep>(layout).elementId);
        return shown;
    }

    ClanTutorial* tutorial = nullptr;
    Testing::BusRecorder heard;
};

TEST_F(ClanTutorialTest, ATabsFirstVisitShowsItsStepsOneASkipAndRecordsItAtEachClickPastTheLast) {
    Tell(Message::ClanAction, Pack(ClanActionMessage{.action = ClanAction::TabChanged, .number = kTab}));
    // Opening the tab has shown step 31, and this skip moves on to 32. The tab is not done until a
    // skip goes past that one.
    Skip();
    EXPECT_EQ(ShownElements(), (std::vector<int>{31, 32}));
    EXPECT_EQ(SetupOf<CoachStep>(heard.Of(Message::LayoutRequest)[0]).coachPlace, Vec2(1, 2));
    EXPECT_TRUE(heard.Of(Message::ClanTutorialComplete).empty());

    Skip();
    ASSERT_EQ(heard.Of(Message::ClanTutorialComplete).size(), 1U);
    EXPECT_EQ(heard.Of(Message::ClanTutorialComplete)[0].Get<int>(), kTab);
    EXPECT_TRUE(Get<IProfile>().ClanTutorialsCompleted()[kTab]);
    ASSERT_NE(tutorial->CurrentStep(), nullptr);
    EXPECT_EQ(tutorial->CurrentStep()->stepName, "Two") << "the last step stays current";

    Skip();
    // Naming the last step's element counts like a skip: with the two skips past the end, that
    // makes three completions.
    Tell(Message::TutorialStepComplete, {32});
    EXPECT_EQ(heard.Of(Message::ClanTutorialComplete).size(), 3U) << "each click or skip past the last step ends the tab again";
    EXPECT_EQ(heard.Of(Message::TutorialComplete).size(), 3U);
    EXPECT_EQ(ShownElements(), (std::vector<int>{31, 32})) << "and shows nothing more";
}

TEST_F(ClanTutorialTest, ACompletedTabShowsNothingUnlessItIsForced) {
    Get<IProfile>().Reaction(Message::ClanTutorialComplete, {kTab});
    Tell(Message::ClanAction, Pack(ClanActionMessage{.action = ClanAction::TabChanged, .number = kTab}));
    EXPECT_TRUE(ShownElements().empty());
    // Forcing shows the first step although the tab is completed. Without a skip it stays at 31.
    Tell(Message::ClanAction, Pack(ClanActionMessage{.action = ClanAction::ForceTutorial, .number = kTab}));
    EXPECT_EQ(ShownElements(), (std::vector<int>{31}));
}

}  // namespace
}  // namespace Orv
