/*
 * Runs the frames and ends the lives of scenes, objects and components. A frame alternates the
 * phases of the systems with component hooks and routines, in a fixed order. An enlisted component
 * first waits in a queue for `OnFirstFrame` and joins the step lists from there. What is queued
 * for destruction is worked off as the last step of the frame.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

constexpr auto kLayersFile = "layers.json";

/// Seconds. Windows outlive a scene and point at its services until they have closed.
constexpr double kSceneMemoryKeptFor = 10;

World* g_current = nullptr;

}  // namespace

// Without a layers file the list keeps its one entry, "Default". The persistent scene is made
// before any other, since `PersistentScene` takes the front of the list. `g_current` is set last,
// so a constructor that throws leaves no pointer to a world that never came to be.
World::World(std::string dataFolder, std::optional<double> virtualDate)
    : m_clock(virtualDate), m_resources(std::move(dataFolder)) {
    m_resources.Classes().Add<Template>();
    if (m_resources.Files().Has(kLayersFile)) {
        const Json layers = m_resources.Files().ReadJson(kLayersFile);
        if (layers.Items().size() > kLayerCount)
            throw DataError(fmt::format("{}: more than {} layers", kLayersFile, kLayerCount));
        m_layerNames.clear();
        for (const Json& name : layers.Items()) m_layerNames.push_back(name.AsString());
    }
    m_scenes.push_back(std::make_unique<Scene>("Persistent", *this));
    g_current = this;
}

World::~World() {
    Guarded([this] { quitting.Emit(); });
    while (m_scenes.size() > 1) RetireScene(*m_scenes.back());
    // The persistent scene does not go through `RetireScene`, so its hooks run here, while
    // resources and systems still exist.
    RetireComponents(PersistentScene().Top());
    Guarded([this] { PersistentScene().unloaded.Emit(); });
    EndLives(PersistentScene().Top());
    m_scheduler.StopAll();
    m_retiredScenes.clear();
    m_scenes.clear();
    m_resources.Clear();
    while (!m_systems.empty()) {
        // The local keeps the system alive until the end of the pass, when it is out of both the
        // list and the cache. With A made before B, the destructor of B can still find A, but no
        // longer B.
        const auto last = std::move(m_systems.back().second);
        m_systems.pop_back();
        // A system that goes may ask for others, and must not be given one that went before it.
        m_foundSystems = {};
    }
    if (g_current == this) g_current = nullptr;
}

// The accessor itself: the one running world.
World& World::Current() {
    if (!g_current) throw std::logic_error("There is no world");
    return *g_current;
}

void World::RunFrame() {
    m_clock.BeginFrame();
    Run(Phase::Input);
    Run(Phase::Requests);
    Run(Phase::Pointer);
    RunFirstFrames();
    while (m_clock.NextFixedStep()) {
        m_fixedSteps.Run();
        Run(Phase::Physics);
        m_scheduler.Resume(Scheduler::Moment::FixedStep);
    }
    m_frameSteps.Run();
    m_scheduler.Resume(Scheduler::Moment::Frame);
    Run(Phase::Tick);
    Run(Phase::Animation);
    m_lateSteps.Run();
    // What was made during this frame sets itself up before it is first drawn.
    RunFirstFrames();
    Run(Phase::Layout);
    Run(Phase::Draw);
    m_scheduler.Resume(Scheduler::Moment::EndOfFrame);
    Run(Phase::EndOfFrame);
    DestroyDoomed();
}

void World::Run(Phase phase) {
    On(phase).EmitEach([](const auto& call) { Guarded(call); });
}

// The key is the address of a variable per type, so comparing pointers is enough. Two keys that
// share one of the 16 slots push each other out and cost a walk through the list, but never give
// the wrong system. A miss is not remembered, so a system added later is found.
void* World::FindSystem(const char* key) const {
    auto& found = m_foundSystems[std::hash<const char*>{}(key) % m_foundSystems.size()];
    if (found.first == key) return found.second;
    for (const auto& [systemKey, system] : m_systems) {
        if (systemKey == key) {
            found = {key, system.get()};
            return system.get();
        }
    }
    return nullptr;
}

void World::FailMissingSystem(const std::type_info& type) {
    throw std::logic_error("This world has no " + TypeName(type));
}

void World::Enlist(Component& component) {
    if (!component.m_hadFirstFrame) {
        m_awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (StepList* list : {&m_fixedSteps, &m_frameSteps, &m_lateSteps}) list->Enlist(component);
}

void World::RunFirstFrames() {
    while (!m_awaitingFirstFrame.empty()) {
        // The queue is taken whole, because a hook may enlist more components while this loop
        // runs. The outer loop gives those their first frame in the same call.
        for (const Handle<Component>& component : std::exchange(m_awaitingFirstFrame, {})) {
            // A component that is switched off leaves the queue with its flag unset, so it can be
            // queued again. The flag must be set before `Enlist`, which would otherwise put the
            // component back in the queue.
            if (!component || !component->m_isSwitchedOn || std::exchange(component->m_hadFirstFrame, true)) continue;
            Enlist(*component);
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

Scene& World::AddScene(std::string name) {
    return *m_scenes.emplace_back(std::make_unique<Scene>(std::move(name), *this, m_clock.Game()));
}

std::vector<Handle<Scene>> World::Scenes() const {
    std::vector<Handle<Scene>> scenes;
    for (std::size_t i = 1; i < m_scenes.size(); ++i) scenes.emplace_back(*m_scenes[i]);
    return scenes;
}

Container* World::ServicesFor(Scene& scene) {
    // An object in the persistent scene gets the active scene's services if there are any, and its
    // own scene's otherwise.
    if (&scene != &PersistentScene() && scene.Services()) return scene.Services();
    return ActiveScene().Services() ? ActiveScene().Services() : PersistentScene().Services();
}

SceneObject* World::FindObject(std::string_view path) const {
    // For "Menu/Title" this looks for an object named "Menu" and then for "Title" from there. If
    // that leads nowhere, the search goes on to the next "Menu".
    const auto slash = path.find('/');
    for (const auto& scene : m_scenes) {
        for (SceneObject* object : scene->Top().Subtree(Search::ActiveOnly)) {
            if (object == &scene->Top() || object->Name() != path.substr(0, slash)) continue;
            if (SceneObject* found = slash == path.npos ? object : object->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

std::vector<Handle<SceneObject>> World::FindWithTag(std::string_view tag) const {
    std::vector<Handle<SceneObject>> tagged;
    for (const auto& scene : m_scenes) {
        for (SceneObject* object : scene->Top().Subtree(Search::ActiveOnly)) {
            if (object->Tag() == tag) tagged.emplace_back(object);
        }
    }
    return tagged;
}

void World::DestroyDoomed() {
    // Freed only when all hooks have run, since a hook may still hold a pointer from this frame.
    std::vector<std::unique_ptr<Object>> remains;
    // Hooks may doom more while these loops run, so each queue is swapped for an empty one and
    // looked at again until nothing is left.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty() || !m_doomedScenes.empty()) {
        for (const Handle<Component>& doomed : std::exchange(m_doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            component->Retire();
            component->EndLife();
            auto& siblings = component->Owner().m_components;
            const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            remains.push_back(std::move(*slot));
            siblings.erase(slot);
        }
        for (const Handle<SceneObject>& doomed : std::exchange(m_doomedObjects, {})) {
            SceneObject* object = doomed.Get();
            if (!object) continue;
            RetireComponents(*object);
            EndLives(*object);
            remains.push_back(object->Detach());
        }
        for (const Handle<Scene>& scene : std::exchange(m_doomedScenes, {})) {
            if (scene) RetireScene(*scene);
        }
    }
    remains.clear();
    // A scene retired at 50 unscaled seconds is freed once the clock is past 60.
    std::erase_if(m_retiredScenes, [this](const RetiredScene& retired) { return retired.until < m_clock.Unscaled(); });
}

void World::RetireComponents(SceneObject& root) {
    root.m_isDoomed = true;
    // A hook may rescue a child by moving it out, or add components.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (Component* component : root.ComponentsBelow()) {
            // Asked anew for each component, since a hook earlier in this pass may have moved its
            // owner. The loop ends after a pass that retires nothing, which depends on `Retire`
            // setting `m_isRetired`.
            if (component->m_isRetired || !component->Owner().IsInside(root)) continue;
            component->Retire();
            foundAny = true;
        }
    }
}

void World::EndLives(SceneObject& root) {
    for (Component* component : root.ComponentsBelow()) component->EndLife();
    for (SceneObject* object : root.Subtree()) object->EndLife();
}

void World::RetireScene(Scene& scene) {
    RetireComponents(scene.Top());
    Guarded([&] { scene.unloaded.Emit(); });
    // Handlers of `unloaded` may have added components, which must be retired before their lives
    // end.
    RetireComponents(scene.Top());
    EndLives(scene.Top());
    scene.EndLife();
    const auto slot = std::ranges::find(m_scenes, &scene, &std::unique_ptr<Scene>::get);
    m_retiredScenes.push_back({std::move(*slot), m_clock.Unscaled() + kSceneMemoryKeptFor});
    m_scenes.erase(slot);
    // When no active scene is left, the last in the list takes over, which may be the persistent
    // one.
    if (!m_activeScene) m_activeScene = *m_scenes.back();
}

}  // namespace Engine
