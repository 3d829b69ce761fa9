#pragma once

#include "engine/scene/component.h"
#include "game/effects/environment/fog.h"
#include "game/effects/environment/wind.h"

namespace Engine {
class World;
}

namespace Orv {

/// One of each environment component.
struct EnvironmentProfile {
    std::array<EnvironmentComponent*, 4> All() { return {&fog, &wind, &grassGust, &treeGust}; }

    Fog fog;
    Wind wind;
    WindGrassGust grassGust;
    WindTreeGust treeGust;
};

/// The environment of a whole map, or of a box around its object, fading out over `blendDistance` metres.
class EnvironmentVolume final : public Component {
public:
    void Describe(Fields& fields) override;
    float WeightAt(Vec3 point) const;

    EnvironmentProfile profile;

private:
    std::optional<Vec3> m_size;
    float m_blendDistance = 0;  ///< Metres outside the volume over which its profile fades out.
};

/// Each frame blends the volumes at and below its object as the main camera meets them, later ones over earlier ones, and hands
/// the result to the renderer.
class EnvironmentController final : public Component {
    void Inject(Container& services) override;
    void OnSwitchedOn() override;
    void OnFrame() override;

    std::vector<Handle<EnvironmentVolume>> m_volumes;
    EnvironmentProfile m_blended;
    World* m_world = nullptr;
};

}  // namespace Orv
