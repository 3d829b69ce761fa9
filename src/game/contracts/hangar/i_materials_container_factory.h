#pragma once

#include "engine/core/object.h"

namespace Engine {
class SceneObject;
}

namespace Orv {

class IMaterialsContainer;

/// Gives a materials container to a model that was authored without one.
class IMaterialsContainerFactory : public virtual Engine::Object {
public:
    virtual IMaterialsContainer& AddTo(Engine::SceneObject& model) = 0;
};

}  // namespace Orv
