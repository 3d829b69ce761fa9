/*
 * Builds a three-step tutorial from JSON in the real hangar window and drives it from its request
 * to its end. SetUp puts three controls into that window, creates the tutorial and subscribes a
 * recorder to it. The tests then start it with a TutorialRequest, move it on with clicks and
 * server answers, and read its progress from the recorded LayoutRequest messages. The clock has to
 * run after an action before its outcome is checked, because windows open and close over time.
 */
#include "game/hangar/tutorial/hangar_tutorial.h"

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/data_key.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "support/bus_recorder.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

/// A hangar tutorial of three steps on two controls of a test's own, in the real hangar: a click, a purchase, a click.
class HangarTutorialTest : public Testing::HangarTest {
protected:
    void SetUp() override {
        HangarTest::SetUp();
        // The outer two controls are kept because the tests click them or look up their parents.
        // The middle one belongs to the purchase step, which a server answer ends, so no pointer
        // to it is needed.
        first = &Control(11, "top");
        Control(12, "center");
        last = &Control(13, "bottom");
        // The elementID values have to match the tutorialID values given to the controls above. A
        // step without a stepType is ended by a click on its control.
        tutorial = Instantiate(*Template::Parse(R"({"components": {"HangarTutorial": {"steps": [
            {"stepName": "Press", "elementID": 11, "text": "Press this"},
            {"stepName": "Buy", "stepType": "BuyShell", "elementID": 12, "text": "Buy a shell"},
            {"stepName": "Last", "elementID": 13, "text": "And this"}]}}})"))
                       .GetComponent<HangarTutorial>();
        // Subscribing before any request is sent puts the first LayoutRequest into the record too.
        tutorial->AddSubscriber(heard);
        RunSeconds(0.1f);
    }

    // The anchor keeps the three buttons apart on the screen, and the doubled braces are how fmt
    // writes a literal brace.
    BKController& Control(int id, std::string_view anchor) {
        const auto source = Template::Parse(fmt::format(
            R"({{"base": "UI/Button", "components": {{"Rect": {{"anchor": "{}", "size": [200, 64], "margin": [0, 160]}},
                "BKController": {{"tutorialID": {}}}}}}})",
            anchor, id));
        auto* control = dynamic_cast<BKController*>(KelGUI::GetWindowController(KelWindow::Hangar)->AddChild(source));
        RunSeconds(0.6f);
        return *control;
    }
    // Repeats are kept and the order is that of sending, so a step laid out twice shows up as 11,
    // 11.
    std::vector<int> Laid() const {
        std::vector<int> shown;
        for (const auto& layout : heard.Of(Message::LayoutRequest)) shown.push_back(SetupOf<CoachStep>(layout).elementId);
        return shown;
    }
    void Answer(DataKey key, bool success) {
        Get<IDataHandler>().Event(Message::DataResponse, DataResponse{.key = key, .success = success}.ToParameters());
        RunSeconds(0.6f);
    }

    BKController* first = nullptr;
    BKController* last = nullptr;
    HangarTutorial* tutorial = nullptr;
    Testing::BusRecorder heard;
};

TEST_F(HangarTutorialTest, ARequestStartsItAndClicksAndThePurchaseLeadItToItsEnd) {
    Get<IUI>().Event(Message::TutorialRequest);
    RunSeconds(0.6f);
    EXPECT_EQ(Laid(), std::vector<int>{11});
    ASSERT_TRUE(KelGUI::WindowExists(KelWindow::Tutorial));
    // While its step lasts, the control hangs under the Tutorial window instead of the hangar's.
    EXPECT_EQ(first->Owner().Parent(), &KelGUI::GetWindowController(KelWindow::Tutorial)->Owner());

    // The step is still at control 11 when this event comes, which accounts for the second 11 in
    // the list below.
    Raise(KelEvent::WindowAppeared, {KelWindow::Hangar});
    first->View().Click();
    RunSeconds(0.6f);
    EXPECT_EQ(Laid(), (std::vector<int>{11, 11, 12})) << "the window of the next step was there already";
    EXPECT_EQ(tutorial->CurrentStepType(), TutorStepType::BuyShell);

    Answer(DataKey::GetChatMessages, true);
    Answer(DataKey::BuyConsumable, false);
    // The refused purchase logs an error, which is taken out of the log here as expected.
    EXPECT_TRUE(log.TakeErrors("The server refused"));
    EXPECT_EQ(tutorial->CurrentStepIndex(), 1) << "neither a chat answer nor a failed purchase advances it";
    Answer(DataKey::BuyConsumable, true);
    EXPECT_EQ(Laid(), (std::vector<int>{11, 11, 12, 13}));

    last->View().Click();
    RunSeconds(0.6f);
    EXPECT_EQ(heard.Of(Message::TutorialComplete).size(), 1U);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::Tutorial));
    // The component is gone from the world once the tutorial completes, so the tutorial pointer
    // must not be used from here on.
    EXPECT_FALSE(World::Current().FindComponent<HangarTutorial>());
}

TEST_F(HangarTutorialTest, TheCoachsSkipEndsItInTheHangar) {
    Get<IUI>().Event(Message::TutorialRequest);
    RunSeconds(0.6f);
    ViewOf(KelWindow::Tutorial, "Skip").Click();
    RunSeconds(0.6f);
    EXPECT_EQ(heard.Of(Message::TutorialComplete).size(), 1U);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::Tutorial));
    EXPECT_EQ(first->Owner().Parent(), &KelGUI::GetWindowController(KelWindow::Hangar)->Owner()) << "back in its window";
}

}  // namespace
}  // namespace Orv
