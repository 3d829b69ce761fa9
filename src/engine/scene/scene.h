#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Engine {

class World;

/// Objects that are loaded and unloaded together, and the services that live as long as they do.
class Scene final : public virtual Object {
public:
    /// `loadedAt`: the world's game time, in seconds, when the scene was loaded.
    Scene(std::string name, World& world, double loadedAt = 0) : m_world(world), m_loadedAt(loadedAt), m_top(std::move(name)) {
        m_top.m_scene = this;
    }

    const std::string& Name() const { return m_top.Name(); }
    /// The world that made the scene, and that runs its objects.
    World& GetWorld() const { return m_world; }
    /// The world's game time, in seconds, when the scene was loaded.
    double LoadedAt() const { return m_loadedAt; }

    /// The hidden object whose children are the scene's top objects.
    SceneObject& Top() { return m_top; }

    Container* Services() const { return m_services.get(); }
    void SetServices(std::shared_ptr<Container> services) { m_services = std::move(services); }

    /// After the scene's components have had their `OnDestroyed`.
    Signal<> unloaded;

private:
    World& m_world;
    double m_loadedAt;  ///< Seconds of game time.
    std::shared_ptr<Container> m_services;
    SceneObject m_top;
};

}  // namespace Engine
