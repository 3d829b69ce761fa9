#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/hangar/tutorial/tutor_step.h"
#include "game/hangar/tutorial/tutor_wow.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// The device that a step is shown on.
class FixedInput final : public SenderBase, public SubscriberBase, public IInput {
public:
    explicit FixedInput(bool isMobile) : m_isMobile(isMobile) {}
    bool IsMobile() const override { return m_isMobile; }
    // Reports the gamepad even for a phone, so a step that went by this value instead of IsMobile
    // would pick the Pad panel.
    Orv::ControlsType ControlsType() const override { return Orv::ControlsType::Gamepad; }
    bool ForceGamepad() const override { return false; }
    bool NavigatesByKeys() const override { return false; }
    void LockCursor(bool) override {}

private:
    bool m_isMobile;
};

TEST(TutorStepTest, ThePanelAndTheAwaitedWindowFollowTheKindOfDevice) {
    TutorStep step;
    step.panels = {{ControlsType::Gamepad, "Pad"}, {ControlsType::Mobile, "Touch"}};
    // Just the window for mobile devices is set, so the desk below has to fall back on the step's
    // default.
    step.waitForWindowMobile = KelWindow::BattleJoystick;
    FixedInput desk(false);
    FixedInput phone(true);

    step.Init(&desk);
    EXPECT_EQ(step.Panel(), "") << "a panel for the gamepad is never chosen";
    EXPECT_EQ(step.WaitForWindow(), KelWindow::Hangar);
    // The same step is initialised a second time, and the new device must replace the earlier
    // choice.
    step.Init(&phone);
    EXPECT_EQ(step.Panel(), "Touch");
    EXPECT_EQ(step.WaitForWindow(), KelWindow::BattleJoystick);
    EXPECT_EQ(TutorStep().WaitForWindow(), KelWindow::Hangar) << "a new step waits for the hangar";
}

class CallOutTest : public Testing::WorldTest {
protected:
    CallOutTest() {
        // The class has to be registered before the scene is made, since the JSON names it as a
        // component.
        Classes().Add<Tutor_WOW>();
        // The paths start with ../ because the call-outs refer to their siblings. Shown and Later
        // start inactive and Hidden active, so each switch can be seen.
        SceneObject& root = Make(R"({"children": [
            {"name": "Shown", "active": false}, {"name": "Hidden"}, {"name": "Later", "active": false},
            {"name": "Trigger", "components": {"Tutor_WOW": {"act": ["../Shown"], "deact": ["../Hidden"], "timeAct": "../Later",
                                                              "sec": 1}}},
            {"name": "Ray", "components": {"Tutor_WOW": {"forCast": true, "act": ["../Shown"]}}}]})");
        for (const char* name : {"Shown", "Hidden", "Later", "Trigger", "Ray"}) objects[name] = root.Find(name);
        RunFrames(1);
    }
    Tutor_WOW& CallOut(const char* name) { return *objects[name]->GetComponent<Tutor_WOW>(); }
    bool Shown(const char* name) { return objects[name]->IsActive(); }
    // Counts 60 frames to the second and adds one, so 1.2 seconds are 73 frames and a delay of 1
    // second has surely passed.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60) + 1); }

    std::map<std::string, SceneObject*> objects;
};

TEST_F(CallOutTest, EachKindAnswersOnlyItsOwnCallAndRepeatsWhenCalledAgain) {
    // Trigger has no forCast and so ignores a call with true, while Ray has it and ignores one
    // with false. Both calls are therefore the wrong kind and nothing may change.
    CallOut("Trigger").Activate(true);
    CallOut("Ray").Activate(false);
    RunSeconds(1.2f);
    EXPECT_FALSE(Shown("Shown"));
    EXPECT_TRUE(Shown("Hidden"));

    CallOut("Trigger").Activate(false);
    // The act and deact lists take effect within the call, with no frame in between, while timeAct
    // waits for the time in sec.
    EXPECT_TRUE(Shown("Shown"));
    EXPECT_FALSE(Shown("Hidden"));
    EXPECT_FALSE(Shown("Later"));
    RunSeconds(1.2f);
    EXPECT_TRUE(Shown("Later")) << "the timed part follows after its delay";

    // The object is switched back on by hand, so that a second call has something to hide again.
    objects["Hidden"]->SetActive(true);
    CallOut("Trigger").Activate(false);
    EXPECT_FALSE(Shown("Hidden")) << "there is no once-only guard";
}

}  // namespace
}  // namespace Orv
