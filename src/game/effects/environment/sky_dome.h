#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
class RenderSystem;
class Texture;
}  // namespace Engine

namespace Orv {

/// The shape of a sky.
ENUM(SkyDomeType, Cylindrical, Hemisphere);

/// A copy of `source` whose second texture coordinates tell, in each vertex's tangent space, which way the sky flows.
std::shared_ptr<Mesh> GenerateMeshWithFlowMap(const Mesh& source, SkyDomeType type, float flowRotate);

/// A map's sky: a textured dome that is drawn around each camera that sees the sky.
class SkyDome final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void SetupMaterial();
    void DrawSkyDome(const Camera& camera);

    std::string m_shader;
    std::shared_ptr<Mesh> m_hemisphereMesh;
    std::shared_ptr<Mesh> m_cylindricalMesh;
    SkyDomeType m_type = SkyDomeType::Hemisphere;
    std::shared_ptr<Texture> m_skyTexture;
    float m_exposure = 0;      ///< A factor on the sky's colour.
    float m_heightOffset = 0;  ///< A share of the dome's radius, in hundredths, by which the horizon is lowered; hundredths of
                               ///< the dome's radius by which the horizon is lowered.
    bool m_imitateFog = true;
    float m_fogBottomLine = 0;  ///< The height of a direction, -1 to 1, where the fog is thickest.
    float m_fogSpread = 0.1f;   ///< The height of a direction, -1 to 1, over which the fog thins.
    float m_fogPower = 2;       ///< The power of the fog's fall-off.
    bool m_flow = true;
    float m_flowRotate = 0;  ///< Degrees of yaw.
    float m_flowSpeed = 1;   ///< A factor on the clouds' drift.

    std::shared_ptr<Material> m_material;
    std::shared_ptr<Mesh> m_meshGenerated;
    RenderSystem* m_renderer = nullptr;
    Subscription m_drawing;
};

}  // namespace Orv
