#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/world.h"

namespace Engine {

class Template;

/// What becomes of the scenes that are loaded when another one loads.
enum class SceneMode {
    Single,  ///< The other scenes are unloaded first.
    Additive,
};

/// A scene on its way in.
struct SceneLoad {
    bool IsDone() const { return isDone; }

    std::string name;
    SceneMode mode = SceneMode::Single;
    float progress = 0;  ///< 0 to 1.
    bool isDone = false;
    Handle<Scene> scene;  ///< Null when the load failed.
    std::string error;
    Signal<> finished;
};

/// Loads the files of data/scenes/, one at a time, each over a fixed number of frames. A loaded scene becomes the active one.
class SceneLoader final : public virtual Object {
public:
    explicit SceneLoader(World& world);

    bool Exists(const std::string& name) const;
    std::shared_ptr<SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Single);

    /// Builds a scene beside the others inside this call: its own container, installers, injection, creation hooks.
    Scene& Open(std::string name, const Template& source);

    Signal<Scene&> sceneLoaded;

private:
    Routine Run(std::shared_ptr<SceneLoad> load);
    std::shared_ptr<Template> Read(const std::string& name) const;

    World& m_world;
    std::deque<std::shared_ptr<SceneLoad>> m_queue;
};

}  // namespace Engine
