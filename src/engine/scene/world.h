#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/step_list.h"

namespace Engine {

/// The moments of a frame at which systems do their work, in order. Components and routines run between them.
enum class Phase {
    Input,      ///< Device events are read.
    Requests,   ///< What finished elsewhere is handed over. Then pointer events, then `OnFirstFrame`.
    Pointer,    ///< The canvas turns this frame's input into clicks.
    Physics,    ///< After each `OnFixedStep`.
    Tick,       ///< After `OnFrame` and routines: timers, tweens and ticking services.
    Animation,  ///< Before `OnLateFrame`.
    Layout,     ///< After `OnLateFrame`.
    Draw,
    EndOfFrame,  ///< After end-of-frame routines and before destruction.
};

/// Everything that runs: the clock, the resources, the scenes and the engine's systems. There is one at a time.
class World {
public:
    /// The clock is virtual when it is given a date to start from, in Unix seconds.
    explicit World(std::string dataFolder, std::optional<double> virtualDate = std::nullopt);
    ~World();

    static World& Current();

    void RunFrame();

    Signal<>& On(Phase phase) { return m_phases[static_cast<std::size_t>(phase)]; }

    Clock& GetClock() { return m_clock; }
    Resources& GetResources() { return m_resources; }
    Scheduler& Routines() { return m_scheduler; }
    const std::vector<std::string>& LayerNames() const { return m_layerNames; }

    /// A system is any class of which a world has one: the renderer, physics, input. Systems outlive all scenes and assets,
    /// and go in the reverse order of their making.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto system = std::make_shared<T>(std::forward<Args>(args)...);
        m_systems.emplace_back(&kSystemKey<T>, system);
        return *system;
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(FindSystem(&kSystemKey<T>));
    }

    /// Makes the system on first use, if it can be made from a `World&` or from nothing.
    template <class T>
    T& Get() {
        if (T* system = Find<T>()) return *system;
        if constexpr (std::is_constructible_v<T, World&>) {
            return Add<T>(*this);
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Add<T>();
        } else {
            FailMissingSystem(typeid(T));
        }
    }

    /// Holds the objects that outlive scenes, and the project's services.
    Scene& PersistentScene() { return *m_scenes.front(); }
    /// Where new objects go, and whose services they get. The persistent scene while no other is loaded.
    Scene& ActiveScene() { return m_activeScene ? *m_activeScene : PersistentScene(); }
    void SetActiveScene(Scene& scene) { m_activeScene = scene; }
    Scene& AddScene(std::string name);
    /// The loaded scenes, without the persistent one.
    std::vector<Handle<Scene>> Scenes() const;
    /// Takes effect at the end of the frame.
    void Unload(Scene& scene) { m_doomedScenes.emplace_back(scene); }

    /// The container that injects what is made in a scene; null when there is none at all.
    Container* ServicesFor(Scene& scene);

    SceneObject& CreateObject(std::string name) { return ActiveScene().Top().CreateChild(std::move(name)); }
    void KeepAcrossScenes(SceneObject& object) { object.Root().SetParent(&PersistentScene().Top()); }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        for (const auto& scene : m_scenes) {
            if (T* component = scene->Top().GetComponentInChildren<T>(search)) return component;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> all;
        for (const auto& scene : m_scenes) {
            for (auto& component : scene->Top().GetComponentsInChildren<T>(search)) all.push_back(std::move(component));
        }
        return all;
    }

    /// The first active object of that name, at any depth; with a path, what the rest of it leads to from there.
    SceneObject* FindObject(std::string_view path) const;
    std::vector<Handle<SceneObject>> FindWithTag(std::string_view tag) const;

    /// Asks whoever runs the frames to stop.
    void Quit() { m_wantsToQuit = true; }
    bool WantsToQuit() const { return m_wantsToQuit; }

    /// Comes first when the world ends, while everything still lives.
    Signal<> quitting;

private:
    friend class Component;
    friend class SceneObject;

    template <class T>
    static constexpr char kSystemKey = 0;

    /// A scene that is gone but whose memory is kept for a moment.
    struct RetiredScene {
        std::unique_ptr<Scene> scene;
        double until = 0;  ///< Unscaled seconds.
    };

    void* FindSystem(const char* key) const;
    [[noreturn]] static void FailMissingSystem(const std::type_info& type);
    void Run(Phase phase);
    void Enlist(Component& component);
    void RunFirstFrames();
    void DestroyDoomed();
    static void RetireComponents(SceneObject& root);
    static void EndLives(SceneObject& root);
    void RetireScene(Scene& scene);

    Clock m_clock;
    Resources m_resources;
    std::vector<std::string> m_layerNames{"Default"};
    std::array<Signal<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> m_phases;
    std::vector<std::pair<const char*, std::shared_ptr<void>>> m_systems;
    /// The systems last found, by their key; a system is asked for many times a frame and stays until the world ends.
    mutable std::array<std::pair<const char*, void*>, 16> m_foundSystems{};
    Scheduler m_scheduler{m_clock};
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<RetiredScene> m_retiredScenes;
    Handle<Scene> m_activeScene;

    std::vector<Handle<Component>> m_awaitingFirstFrame;
    StepList m_fixedSteps{Component::Step::Fixed};
    StepList m_frameSteps{Component::Step::Frame};
    StepList m_lateSteps{Component::Step::Late};

    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<Handle<SceneObject>> m_doomedObjects;
    std::vector<Handle<Scene>> m_doomedScenes;
    bool m_wantsToQuit = false;
};

/// A system of the running world, for code that neither a container nor a component reaches.
template <class T>
T& System() {
    // The accessor itself: callers that hold no world ask the running one.
    return World::Current().Get<T>();
}

}  // namespace Engine
