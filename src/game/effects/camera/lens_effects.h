#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class LensFlare;
class Material;
class World;
}  // namespace Engine

namespace Orv {

/// Holds the flare on its object at one brightness.
class LensScale final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;

    float m_nearSize = 0.4f;  ///< A factor; the flare's brightness near the camera.
    Handle<LensFlare> m_lens;
};

/// Tells a zoom material where on the screen its object is.
class ForZoom : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnFrame() override;

    std::shared_ptr<Material> m_material;
    World* m_world = nullptr;
};

}  // namespace Orv
