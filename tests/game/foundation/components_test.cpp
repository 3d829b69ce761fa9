/*
 * Drives scene components and static helpers inside the world that the fixture provides. Most
 * tests act, let frames pass with RunFrames and then compare what callbacks have left behind,
 * often in one shared string, so that a single comparison covers both what happened and in which
 * order. Expected failures arrive in the fixture's list of errors, which a test takes out once it
 * has compared them. Tests that build objects from JSON register the named classes before they
 * make the objects.
 */
#include "engine/canvas/sprite.h"
#include "engine/http/http_client.h"
#include "engine/http/http_host.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/key_value_store.h"
#include "game/foundation/components/indestructible_object.h"
#include "game/foundation/components/mono_fsm.h"
#include "game/foundation/components/routine_manager.h"
#include "game/foundation/components/tasks_sheduler.h"
#include "game/foundation/helpers/cache_manager.h"
#include "game/foundation/helpers/delayed_call.h"
#include "game/foundation/helpers/layer_helpers.h"
#include "game/foundation/helpers/material_quality.h"
#include "game/foundation/helpers/render_helpers.h"
#include "game/foundation/helpers/scene_helpers.h"
#include "game/foundation/register_foundation.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// Writes its letter as a capital, waits a frame, and then fails or writes it small.
struct Job final : Sheduler::Task {
    // The trail is held by reference, so the string has to outlive every frame in which the
    // routine may still be resumed.
    Job(std::string& trail, char letter, bool fails = false) : trail(trail), letter(letter), fails(fails) {}

    Routine Run() override {
        // This part runs before the first wait, so the capital appears during the call that starts
        // the routine, with no frame in between.
        trail += static_cast<char>(std::toupper(letter));
        co_await NextFrame();
        // Failing after the wait makes the exception come out of a resumed routine, not out of the
        // call that started it, and no small letter follows.
        if (fails) throw std::runtime_error("boom");
        trail += letter;
    }

    std::string& trail;
    char letter;
    bool fails;
};

enum class Door { Shut, Ajar, Open };

/// Opens only from ajar, and counts its open frames.
struct DoorMachine final : MonoFSM<Door> {
    DoorMachine() {
        // The guard belongs to the state being entered and receives the one being left. Ajar has
        // no guard here, so it can be entered freely.
        BindTransition(Door::Open, [](Door previous) { return previous == Door::Ajar; });
        BindState(Door::Open, [this] { ++openFrames; });
    }

    int openFrames = 0;
};

// The interfaces inherit Object virtually, so a class that takes both has one Object shared
// between them.
struct ICountable : virtual Object {};
struct IOpenable : virtual Object {};
struct CrateBase : Component, ICountable {};
/// A component that declares its lineage, for bindings by base class and interfaces.
struct Crate final : CrateBase, IOpenable {};

class ComponentsTest : public Testing::WorldTest {
protected:
    template <class T>
    T& Add() {
        // Each call makes its own host object, so two components added this way never sit on the
        // same one.
        return world.CreateObject("Host").AddComponent<T>();
    }

    std::string trail;
};

// A and B start inside Shedule while c and d wait. The failure of a frees a slot, so C starts
// before b is written; the end of b then lets D in. That gives ABCbDcd, with no small a.
TEST_F(ComponentsTest, ASchedulerKeepsToItsLimitAndGetsAFailedTasksSlotBack) {
    auto& scheduler = Add<Sheduler::TasksSheduler>();
    // The limit is set before the first task is handed over, because tasks start within Shedule
    // itself.
    scheduler.maxParallelTasks = 2;
    for (const char letter : {'a', 'b', 'c', 'd'}) scheduler.Shedule(std::make_shared<Job>(trail, letter, letter == 'a'));
    EXPECT_EQ(trail, "AB");
    RunFrames(4);
    EXPECT_EQ(trail, "ABCbDcd");
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre("boom"));
}

TEST_F(ComponentsTest, RoutinesStopByOwner) {
    auto& manager = Add<RoutineManager>();
    // The routines run on these two local jobs, which therefore stay in scope until the frames
    // below are over.
    Job stopped(trail, 'a'), left(trail, 'b');
    // One owner starts two routines here. Stopping by owner must end both, so neither capital A
    // gets its small letter, while b still finishes.
    for (Job* job : {&stopped, &left, &stopped}) manager.StartStaticRoutine(*job, job->Run());
    manager.StopAllStaticRoutines(stopped);
    RunFrames(2);
    EXPECT_EQ(trail, "ABAb");
}

// An empty address, a file address, a 404 and a body that is not a picture each give an empty
// sprite through the same callback. The file address gives none even though that file exists and
// is a valid picture.
TEST_F(ComponentsTest, APictureThatCannotBeHadComesAsNone) {
    ASSERT_TRUE(Bitmap(3, 2).SavePng(folder / "a.png"));
    // Port 0 lets the system pick a free port, so the addresses below are built from host.Url().
    // The picture's bytes are kept in the handler itself.
    const HttpHost host("127.0.0.1", 0, [png = *ReadWholeFile(folder / "a.png")](const HttpVisit& visit) {
        // The 404 answer carries the valid picture as its body, so it has to be turned down by its
        // status.
        return HttpAnswer{.status = visit.path == "/gone" ? 404 : 200, .body = visit.path == "/text" ? "words" : png};
    });
    auto& http = world.Add<HttpClient>(HttpClient::Pace::Lockstep);
    Container::Project();
    auto& manager = Add<RoutineManager>();
    for (const std::string& url : {std::string(), "file://" + (folder / "a.png").string(), host.Url() + "/gone",
                                   host.Url() + "/text", host.Url() + "/a"}) {
        manager.SetSpriteByURL(url, [&](const auto& sprite) { trail += sprite ? fmt::format("{}", sprite->Size()) : "none "; });
    }
    http.Update(0);
    RunFrames(2);
    EXPECT_EQ(trail, "none none none none (3, 2)");
}

// Calls fall due at 1 and 1.5 seconds and the next at 2. Two marks after 110 frames place that
// moment between the second and the third call; the 60 further frames would reach the third if
// cancelling had no effect.
TEST_F(ComponentsTest, ADelayedCallRepeatsUntilItIsCancelled) {
    DelayedCall call;
    call.InvokeRepeating([&] { trail += 'x'; }, 1, 0.5f);
    RunFrames(110);
    call.CancelInvoke();
    RunFrames(60);
    EXPECT_EQ(trail, "xx");
}

TEST_F(ComponentsTest, AStateMachineAsksTheNextStatesGuard) {
    auto& door = Add<DoorMachine>();
    // From the initial state the guard refuses Open, then Ajar is entered, and the second Open is
    // accepted. One frame follows each step, so exactly one open frame is counted.
    for (const Door next : {Door::Open, Door::Ajar, Door::Open}) {
        door.Transition(next);
        RunFrames(1);
    }
    EXPECT_EQ(door.openFrames, 1);
}

TEST_F(ComponentsTest, TheCacheKeepsBytesUntilTheyExpire) {
    KeyValueStore store;
    CacheManager::Add(store, "day", Bytes{1, 2, 255});
    CacheManager::Add(store, "hour", Bytes{3}, 1);
    // Adding under a key that is still held reports an error and leaves the first bytes in place,
    // as the last line confirms.
    CacheManager::Add(store, "day", Bytes{9});
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);

    // No frame runs here: expiry follows the wall clock. After 3600 seconds the entry added with a
    // lifetime of 1 is gone, while the one added without a lifetime remains.
    world.GetClock().AdvanceWall(3600);
    CacheManager::ClearOutdatedCache(store);
    EXPECT_FALSE(store.HasKey("hour"));
    EXPECT_TRUE(CacheManager::Check(store, "day"));
    EXPECT_EQ(CacheManager::Get(store, "day"), (Bytes{1, 2, 255}));
}

TEST_F(ComponentsTest, HelpersWalkTheTree) {
    SceneObject& root =
        Make(R"({"name": "r", "children": [{"name": "a", "children": [{"name": "x", "active": false}]}, {"name": "x"}]})");
    // Two objects are called x. This search goes down into a first and also finds inactive
    // objects, whereas the next one returns the direct child of the root.
    EXPECT_EQ(MiscTools::GetFullTransformName(Additions::GetObjectByNameInChildren(&root, "x")), "r/a/x");
    EXPECT_EQ(MiscTools::GetFullTransformName(TransformExtensions::FindRecursive(root, "x")), "r/x");

    root.SetLayer(4);
    // The last argument names layers to leave alone. The root keeps its 4, yet the walk continues
    // below it and reaches a/x.
    ExtensionMethods::SetLayer(&root, 2, LayerMask::OfLayer(4));
    EXPECT_EQ(root.Layer(), 4);
    EXPECT_EQ(root.Find("a/x")->Layer(), 2);
    // An unknown layer name is not dropped: the mask has bit 31 set beside bit 0.
    EXPECT_EQ(MiscTools::GetLayerMask({"Default", "Unheard of"}).bits, 0x8000'0001);
}

TEST_F(ComponentsTest, AModelIsMeasuredAndGetsTheMaterialVariantsThatExist) {
    Write("resources/Materials/Lit_max.json", "{}");
    SceneObject& root = Make(R"({"position": [10, 0, 0], "children": [{"position": [0, 5, 0], "scale": 2}]})");
    // The mesh reaches 1 from its centre on each axis, and the scale of 2 makes that 2, the second
    // value of the expected bounds. With false the centre is relative to the root; with true the
    // root's 10 along x is added.
    auto& renderer = root.Child(0).AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshData{.positions = {Vec3(-1), Vec3(1)}}));
    EXPECT_EQ(HelpTools::CalculateBounds(root, false), (Bounds{{0, 5, 0}, Vec3(2)}));
    EXPECT_EQ(HelpTools::CalculateBounds(root, true).center, Vec3(10, 5, 0));

    for (const auto level : {MaterialQualityLevel::MobileMax, MaterialQualityLevel::StanaloneMax}) {
        ExtensionMethods::ChangeMaterialQuality(world, level);
        // The second level starts from a material already called Lit_max and must leave that name
        // as it is.
        EXPECT_EQ(renderer.SharedMaterial()->AssetName(), "Lit_max");
    }
}

TEST_F(ComponentsTest, OnlyTheFirstIndestructibleObjectStaysAndRuntimeBindingsComeWithTheFirstFrame) {
    RegisterFoundation(Classes());
    Container& services = Container::Project();
    constexpr auto kKeeper =
        R"({"components": {"IndestructibleObject": {}, "ContainerRuntimeBinding": {"components": ["."], "identifier": "k"}}})";
    // Handles are used because the second object is destroyed during the first frame; its handle
    // then reads as false, where a reference would dangle.
    const Handle<SceneObject> first = Make(kKeeper), second = Make(kKeeper);
    EXPECT_FALSE(services.TryGet<IndestructibleObject>("k"));
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&services.Get<IndestructibleObject>("k").Owner(), first.Get());
}

TEST_F(ComponentsTest, ARuntimeBindingOffersItsComponentUnderTheContractsOfItsBindKind) {
    RegisterFoundation(Classes());
    Classes().Add<Crate>();
    // ICountable is declared on the base alone, so finding it for a Crate shows that the lineage
    // is followed upwards.
    Classes().DeclareLineage<CrateBase, Component, ICountable>();
    Classes().DeclareLineage<Crate, CrateBase, IOpenable>();
    Container& services = Container::Project();
    struct Case {
        int bindKind;
        bool asCrate, asBase, asOpenable, asCountable;
    };
    // Kind 0 binds the component's own class, 1 its interfaces, 2 both of these, and 3 its base
    // class.
    const Case cases[] = {{0, true, false, false, false},
                          {1, false, false, true, true},
                          {2, true, false, true, true},
                          {3, false, true, false, false}};
    for (const auto& [bindKind, asCrate, asBase, asOpenable, asCountable] : cases) {
        // Each case has its own identifier, so a binding left by an earlier case cannot answer for
        // a later one.
        const std::string id = fmt::format("kind{}", bindKind);
        Make(fmt::format(R"({{"components": {{"Crate": {{}}, "ContainerRuntimeBinding": {{"components": ["."], "identifier": "{}",
                            "bindKind": {}}}}}}})",
                         id, bindKind));
        RunFrames(1);
        EXPECT_EQ(services.TryGet<Crate>(id) != nullptr, asCrate) << bindKind;
        EXPECT_EQ(services.TryGet<CrateBase>(id) != nullptr, asBase) << bindKind;
        EXPECT_EQ(services.TryGet<IOpenable>(id) != nullptr, asOpenable) << bindKind;
        EXPECT_EQ(services.TryGet<ICountable>(id) != nullptr, asCountable) << bindKind;
    }

    // An unknown kind reports an error that names the number and binds nothing, not even as a
    // Component.
    Make(
        R"({"components": {"Crate": {}, "ContainerRuntimeBinding": {"components": ["."], "identifier": "odd", "bindKind": 4}}})");
    RunFrames(1);
    EXPECT_FALSE(services.TryGet<Component>("odd"));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("no bind kind 4")));
    errors.clear();
}

}  // namespace
}  // namespace Orv
