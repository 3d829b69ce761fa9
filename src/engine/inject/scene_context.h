#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Declares the services of the scene that it is placed in. Its fields are read, but it is not injected yet.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& services) = 0;
};

/// Offers components placed in a scene as its services, ahead of the scene's installers.
class SceneContext final : public Component {
public:
    void Describe(Fields& fields) override;
    void BindPlacedComponents(Container& services) const;

private:
    std::vector<Handle<SceneObject>> m_bound;  ///< Each component of these objects answers to all its interfaces.
};

}  // namespace Engine
