/*
 * Pins down when component hooks, routines and timers run and end within a frame, and what a
 * change of parent does to a pose. The fixture makes one object per test and runs frames by hand.
 * Components write their hooks into a string, and routines raise a shared counter whose use count
 * also shows whether their frames were freed.
 */
#include "support/engine_world.h"

namespace Engine {
namespace {

/// Writes its hooks into a shared trace.
struct Tracer : Component {
    // Keeps a reference, so the string must outlive the component, including its last hooks.
    Tracer(std::string& into, int place = 0) : trace(into), order(place) {}

    void OnCreated() override { trace += "created "; }
    void OnSwitchedOn() override { trace += "on "; }
    void OnFirstFrame() override { trace += "first "; }
    void OnSwitchedOff() override { trace += "off "; }
    void OnDestroyed() override { trace += "destroyed "; }
    int StepOrder() const override { return order; }
    void OnFrame() override {
        trace += fmt::format("frame{} ", order);
        if (eachFrame) eachFrame();
    }

    std::string& trace;
    int order = 0;
    std::function<void()> eachFrame;
};

/// Counts frames in routines.
struct Counter : Component {
    // Counts once inside Start, before the first wait, then once per frame. The routine's frame
    // holds its own copy of the pointer, so the use count falls back when that frame is freed.
    Routine Count(std::shared_ptr<int> count, std::function<void()> then = {}) {
        for (;;) {
            ++*count;
            if (then) then();
            co_await NextFrame();
        }
    }

    Routine Fail() {
        co_await Seconds(0.5f);
        throw std::runtime_error("broken");
    }

    Routine AwaitThenCount(Wait wait, std::shared_ptr<int> count) {
        co_await std::move(wait);
        ++*count;
    }

    Routine Nest(std::shared_ptr<int> count) {
        co_await FixedStep();
        ++*count;
        co_await Fail();
        // Must not be reached, because the failure above ends this routine too.
        ++*count;
    }
};

class Lifetime : public Testing::WorldTest {
protected:
    // Destroying takes effect at the end of a frame, so one more is run while the trace still
    // exists. The handle is empty if the test has already destroyed the object.
    void TearDown() override {
        if (object) object->Destroy();
        RunFrames(1);
    }

    std::string trace;
    Handle<SceneObject> object = world.CreateObject("Thing");
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

TEST_F(Lifetime, AnObjectDestroyedInsideItsOwnHookRunsOnToTheEndOfTheFrame) {
    const Handle<Tracer> tracer = object->CreateChild("Child").AddComponent<Tracer>(trace);
    tracer->eachFrame = [&] {
        object->Destroy();
        object->Destroy();
        EXPECT_TRUE(tracer->IsDoomed());
    };
    RunFrames(3);
    // Three frames are run but one is traced. The second Destroy adds nothing: "off" and
    // "destroyed" appear once.
    EXPECT_EQ(trace, "created on first frame0 off destroyed ");
    EXPECT_FALSE(tracer);
    EXPECT_FALSE(object);
}

TEST_F(Lifetime, FramesRunInDeclaredOrderAndOnlyWhileActive) {
    object->SetActive(false);
    object->AddComponent<Tracer>(trace, 5);
    object->AddComponent<Tracer>(trace, -5);
    RunFrames(1);
    for (const bool isActive : {true, false, true}) {
        object->SetActive(isActive);
        RunFrames(1);
    }
    // Both are created while the object is inactive, so no "on" follows yet. The first frame hook
    // runs once, not again at the second activation, and -5 comes before 5 although it was added
    // later.
    EXPECT_EQ(trace, "created created on on first first frame-5 frame5 off off on on frame-5 frame5 ");
}

TEST_F(Lifetime, ARoutineCanStopItselfAndLetsGoOfItsFrame) {
    auto& counter = object->AddComponent<Counter>();
    counter.Start(counter.Count(count, [&] { counter.StopAllRoutines(); }));
    RoutineHandle later;
    // On the first pass the handle is still empty, because Start has not returned, so Stop does
    // nothing and the next frame stops the routine. That makes 1 count from the first routine and
    // 2 from this one, 3 in all.
    later = counter.Start(counter.Count(count, [&] { later.Stop(); }));
    RunFrames(5);
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(Lifetime, RoutinesEndWithDeactivationAndTimersOnlyWithTheirOwner) {
    auto& counter = object->AddComponent<Counter>();
    int ticks = 0;
    counter.Start(counter.Count(count));
    Every(counter, 0.1f, [&] { ++ticks; });
    RunFrames(2);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(58);
    object->Destroy();
    RunFrames(60);
    // One count at the start and two frames make 3; switching back on does not revive the routine.
    // The timer runs through: 60 frames are 1 s, or ten ticks of 0.1 s.
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(ticks, 10);
}

// The scheduler resumes only the routines whose wait is over; each kind must still wake in its own frame and moment.
// The scheduler resumes only the routines whose wait is over; each kind must still wake in its own frame and moment.
TEST_F(Lifetime, EachWaitWakesItsRoutineInTheFrameThatEndsItAndAConditionIsAskedOnceAFrame) {
    auto& counter = object->AddComponent<Counter>();
    int asked = 0;
    bool holds = false;
    const auto seconds = std::make_shared<int>(0);
    const auto atEnd = std::make_shared<int>(0);
    // Asked once in Start and once in each of 4 frames makes 5; the frame in which it holds makes
    // 6.
    counter.Start(counter.AwaitThenCount(Until([&] { return ++asked, holds; }), count));
    counter.Start(counter.AwaitThenCount(Seconds(0.5f), seconds));
    EXPECT_EQ(asked, 1) << "a condition that holds at once does not wait";
    RunFrames(4);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(*count, 0);
    holds = true;
    RunFrames(1);
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(*count, 1);
    RunFrames(3);
    EXPECT_EQ(asked, 6) << "an ended routine is not asked again";

    counter.Start(counter.AwaitThenCount(EndOfFrame(), atEnd));
    EXPECT_EQ(*atEnd, 0);
    RunFrames(1);
    EXPECT_EQ(*atEnd, 1);
    // 4 + 1 + 3 + 1 + 20 = 29 frames have now passed since the half-second wait began, one too
    // few.
    RunFrames(20);
    EXPECT_EQ(*seconds, 0) << "half a second is thirty frames";
    RunFrames(1);
    EXPECT_EQ(*seconds, 1);
}

TEST_F(Lifetime, ARoutineDiesWithAPlainOwner) {
    auto owner = std::make_unique<Object>();
    // The routine belongs to the plain object, so it ends with that object although the component
    // whose method it runs lives on.
    StartRoutine(*owner, object->AddComponent<Counter>().Count(count));
    owner.reset();
    RunFrames(2);
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(Lifetime, AFailureInANestedRoutineEndsTheWholeRoutineWithOneLogLine) {
    auto& counter = object->AddComponent<Counter>();
    const RoutineHandle routine = counter.Start(counter.Nest(count));
    // Half a second is 30 frames, but the nested wait begins only after the fixed step, so the
    // routine is still running here.
    RunFrames(30);
    EXPECT_TRUE(routine.IsRunning());
    RunFrames(5);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(*count, 1);
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Lifetime, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    object->SetPose({10, 0, 0}, Euler(0, 90, 0));
    SceneObject& child = world.CreateObject("Child");
    child.SetPosition({12, 0, 0});
    child.SetParent(object.Get());
    // The parent is turned by 90 degrees about y, so its z axis points along the world's x: the
    // offset of 2 in x becomes (0, 0, 2) locally.
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    object->SetPosition({20, 0, 0});
    EXPECT_LT(Distance(child.Position(), Vec3(22, 0, 0)), 1e-4f);
    // Without a parent the local pose is the world pose, so the child jumps from (22, 0, 0) to (0,
    // 0, 2).
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(Distance(child.Position(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_EQ(child.Parent(), nullptr);
}

}  // namespace
}  // namespace Engine
