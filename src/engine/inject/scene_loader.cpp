/*
 * Queues scene loads and works them off one at a time. `Load` appends an entry and starts a
 * routine, which waits until its entry is at the front, then reads the file, unloads the other
 * scenes if asked, and builds the new one through `Open`. Success and failure meet in the same
 * closing steps, so the queue moves on either way.
 */
#include "engine/inject/scene_loader.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

constexpr auto kFolder = "scenes/";

}  // namespace

SceneLoader::SceneLoader(World& world) : m_world(world) {
    world.GetResources().Classes().Add<SceneContext>();
}

bool SceneLoader::Exists(const std::string& name) const {
    return m_world.GetResources().Files().Has(kFolder + name + ".json");
}

std::shared_ptr<SceneLoad> SceneLoader::Load(std::string name, SceneMode mode) {
    const auto load = m_queue.emplace_back(std::make_shared<SceneLoad>(std::move(name), mode));
    StartRoutine(*this, Run(load));
    return load;
}

Routine SceneLoader::Run(std::shared_ptr<SceneLoad> load) {
    // The wait comes before the test, so even a lone load does no work until the routine is
    // resumed.
    do co_await NextFrame();
    while (m_queue.front() != load);

    try {
        // Reading comes before unloading, so a missing file ends the load with the old scenes
        // still in place.
        const auto source = Read(load->name);
        load->progress = 0.4f;
        co_await NextFrame();
        if (load->mode == SceneMode::Single) {
            for (const auto& scene : m_world.Scenes()) m_world.Unload(*scene);
        }
        load->progress = 0.8f;
        co_await NextFrame();
        load->scene = Open(load->name, *source);
    } catch (const std::exception& error) {
        load->error = error.what();
        Log::Error("Cannot load the scene {}: {}", load->name, load->error);
    }
    load->progress = 1;
    load->isDone = true;
    m_queue.pop_front();
    load->finished.Emit();
}

std::shared_ptr<Template> SceneLoader::Read(const std::string& name) const {
    // A null result, from the load or from the cast, becomes an exception here, so callers need no
    // test.
    auto source =
        std::dynamic_pointer_cast<Template>(m_world.GetResources().LoadFile(kFolder + name, ClassRegistry::MakerOf<Template>()));
    if (!source) throw DataError("there is no such scene file");
    return source;
}

Scene& SceneLoader::Open(std::string name, const Template& source) {
    Scene& scene = m_world.AddScene(std::move(name));
    m_world.SetActiveScene(scene);
    try {
        Container& services = Container::CreateFor(scene);
        const Assembly content(source, scene.Top());
        for (const auto& context : content.Root().GetComponentsInChildren<SceneContext>())
            context->BindPlacedComponents(services);
        services.Injecting([&] {
            for (const auto& installer : content.Root().GetComponentsInChildren<Installer>())
                installer->InstallBindings(services);
            services.Start();
            content.Inject(services);
        });
        // Creation comes last, when the services have started and the components have been
        // injected.
        content.Create();
    } catch (...) {
        // Takes the half-built scene out again; `Run` turns the rethrown exception into the load's
        // error.
        m_world.Unload(scene);
        throw;
    }
    sceneLoaded.EmitEach([&](const auto& listener) { Guarded([&] { listener(scene); }); });
    return scene;
}

}  // namespace Engine
