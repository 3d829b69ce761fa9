#pragma once

#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/static_batches.h"

namespace Engine {

class Camera;
class PointLight;

/// A mesh that is drawn in this frame only.
struct LooseMesh {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Mat4 transform{1};
    int layer = 0;
    PropertyBlock overrides{};
};

/// Everything that is switched on and bears on the picture. Components enter and leave by themselves.
struct Stage {
    std::vector<Handle<Camera>> cameras;
    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<PointLight>> lights;
    std::vector<Handle<Atmosphere>> atmospheres;
    std::vector<LooseMesh> looseMeshes;
    StaticBatches scenery;
    Lighting defaultLighting;

    Camera* MainCamera() const;
    Lighting& CurrentLighting() { return atmospheres.empty() ? defaultLighting : atmospheres.back()->lighting; }
    /// Adds to the list all that its viewpoint sees.
    void Submit(DrawList& list) const;
};

}  // namespace Engine
