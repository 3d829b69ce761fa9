/*
 * Checks how a container builds, injects, shares and ends services, and when it turns to the world
 * for an answer. Bindings say how a type is made, Get makes or finds it, and Inject lets it fetch
 * its own needs before OnCreated runs. The project's container serves the first tests; the last
 * one loads scenes, whose own container lives and ends with the scene.
 */
#include "engine/inject/scene_context.h"
#include "engine/inject/scene_loader.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

struct IDoor : virtual Object {};
struct Hen;

struct Egg : Component {
    void Inject(Container& services) override;
    void OnCreated() override;

    Hen* hen = nullptr;
    bool sawWholeHen = false;
};

struct Hen : Component {
    void Inject(Container& services) override { services.Fill(egg); }

    Egg* egg = nullptr;
};

void Egg::Inject(Container& services) {
    services.Fill(hen);
}

// Stands below Hen because it reads one of Hen's members. The flag turns true only if Hen's egg
// was filled before Egg was created.
void Egg::OnCreated() {
    sawWholeHen = hen->egg == this;
}

struct Door : Component, IDoor {};

struct Porter : ITickable, IDisposable {
    // The door is fetched in the constructor and kept as a reference, so an IDoor must be
    // available when a Porter is made.
    Porter(Container& services) : door(services.Get<IDoor>()) {}
    void Tick() override { ++ticks; }
    void Dispose() override { *disposed = true; }

    IDoor& door;
    int ticks = 0;
    // Shared, so that a test can hold a copy and read it after the Porter is gone.
    std::shared_ptr<bool> disposed = std::make_shared<bool>(false);
};

/// A system of the world, which is no Object.
struct Weather {
    int rain = 0;
};

/// Takes what it uses of the world in `Inject`, as a service would.
struct Gardener : Component {
    void Inject(Container& services) override {
        services.Fill(weather, world);
        resources = &services.Get<Resources>();
        clock = &services.Get<Clock>();
    }

    Weather* weather = nullptr;
    World* world = nullptr;
    Resources* resources = nullptr;
    Clock* clock = nullptr;
};

/// A system of the world that is an Object, as the canvas is.
struct Lamp : Object {};

struct HouseInstaller : Installer {
    void InstallBindings(Container& services) override { services.Bind<Porter>().ToNew<Porter>().AtStart(); }
};

using Services = Testing::WorldTest;

TEST_F(Services, ACircleIsWhollyInjectedBeforeAnyOfItIsCreated) {
    Container& services = Container::Project();
    services.Bind<Hen>().ToNewComponent<Hen>();
    services.Bind<Egg>().ToNewComponent<Egg>();
    // Building Hen fills its egg, which builds Egg, which asks for Hen while the first one is
    // still being injected. That inner request must yield the same unfinished Hen, not start a
    // second.
    Hen& hen = services.Get<Hen>();
    EXPECT_EQ(hen.egg->hen, &hen);
    EXPECT_TRUE(hen.egg->sawWholeHen);
}

TEST_F(Services, IdentifiersScopesAndListsAreKeptApart) {
    Container& services = Container::Project();
    services.Bind<IDoor>().ToNew<Door>().WithId("back");
    // A binding with an identifier does not answer a request without one.
    EXPECT_EQ(services.TryGet<IDoor>(), nullptr);
    // One binding under two types gives one shared instance, which is why GetAll<IDoor> and
    // Get<Door> meet in the same object below.
    services.Bind<IDoor, Door>().ToNew<Door>();
    services.Bind<IDoor>().ToNew<Door>().Transient();
    // The list holds the shared door and a transient one, made anew for each call; the "back" door
    // stays out of it.
    const auto first = services.GetAll<IDoor>();
    const auto second = services.GetAll<IDoor>();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], &services.Get<Door>());
    EXPECT_EQ(first[0], second[0]);
    EXPECT_NE(first[1], second[1]);
}

TEST_F(Services, AnUnboundSystemOfTheWorldAnswersAndABindingWinsOverIt) {
    Container& services = Container::Project();
    EXPECT_THROW(services.Get<Lamp>(), std::logic_error);
    // Asking the world brings its Lamp into being. Until then the container has nothing to answer
    // with, so the order of these checks matters.
    Lamp& worlds = world.Get<Lamp>();
    EXPECT_EQ(&services.Get<Lamp>(), &worlds);
    EXPECT_THROW(services.Get<Lamp>("porch"), std::logic_error);

    services.Bind<Lamp>().ToNew<Lamp>();
    Lamp& bound = services.Get<Lamp>();
    EXPECT_NE(&bound, &worlds);
    // A scene's container also finds the project's binding before the world's own Lamp.
    EXPECT_EQ(&Container::CreateFor(world.AddScene("Yard")).Get<Lamp>(), &bound);
}

TEST_F(Services, AScenesServicesSeeItsPlacedComponentsAndEndWithIt) {
    Classes().Add<Door>();
    Classes().Add<HouseInstaller>();
    // No code binds IDoor here: the Porter gets the Door placed on Front, which the SceneContext's
    // "bind" list names.
    Write("scenes/House.json", R"({"components": {"HouseInstaller": {}, "SceneContext": {"bind": ["Front"]}},
                                  "children": [{"name": "Front", "components": {"Door": {}}}]})");
    Write("scenes/Field.json", "{}");
    auto& loader = world.Get<SceneLoader>();
    const auto house = loader.Load("House");
    RunFrames(5);
    ASSERT_TRUE(house->scene);
    const Handle<Porter> porter = Container::Active().Get<Porter>();
    const auto disposed = porter->disposed;
    EXPECT_EQ(&porter->door, world.FindComponent<IDoor>());
    // No frame has run since the Get above, so the ticks show that AtStart had already built the
    // Porter during the load.
    EXPECT_GT(porter->ticks, 0);

    // What is no Object is the world's own: its parts and systems, never new ones of the container's.
    world.Get<Weather>().rain = 3;
    Classes().Add<Gardener>();
    auto& gardener = house->scene->Top().CreateChild("Garden").AddComponent<Gardener>();
    Container::Active().Injecting([&] { gardener.Inject(Container::Active()); });
    EXPECT_EQ(gardener.weather, &world.Get<Weather>());
    EXPECT_EQ(gardener.world, &world);
    EXPECT_EQ(gardener.resources, &world.GetResources());
    EXPECT_EQ(gardener.clock, &world.GetClock());

    // A load that fails leaves the current scene and its services alive, as the handle to the
    // Porter shows.
    const auto missing = loader.Load("Nowhere");
    RunFrames(5);
    EXPECT_TRUE(missing->IsDone() && !missing->scene && porter);
    // Takes the one expected error out and leaves the list empty for the steps that follow.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);

    loader.Load("Field");
    RunFrames(5);
    EXPECT_TRUE(*disposed);
    EXPECT_FALSE(porter);
    EXPECT_EQ(Container::Active().TryGet<Porter>(), nullptr);
}

}  // namespace
}  // namespace Engine
