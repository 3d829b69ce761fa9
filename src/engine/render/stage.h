#pragma once

#include <deque>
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
    std::deque<LooseMesh> looseMeshes;  ///< Stays in place as more are added, while lists that were made hold on to them.
    StaticBatches scenery;
    Lighting defaultLighting;

    Camera* MainCamera() const;
    Lighting& CurrentLighting() { return atmospheres.empty() ? defaultLighting : atmospheres.back()->lighting; }
    /// Adds to the list all that its viewpoint sees, but for the loose meshes from `othersFirst` to `othersEnd`, which were added
    /// for another camera.
    void Submit(DrawList& list, std::size_t othersFirst = 0, std::size_t othersEnd = 0) const;
};

}  // namespace Engine
