#pragma once

#include <array>

#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RenderSystem;
class Material;
class Mesh;
class MeshRenderer;
struct MeshData;
class World;
}  // namespace Engine

namespace Orv {

/// One surface of the map that ground marks may lie on.
struct MeshReceiver {
    std::shared_ptr<Mesh> sharedMesh;
    Handle<MeshRenderer> renderer;
    bool Visible = false;  ///< Touches the mark being built; meaningless between builds.

    bool IsValid() const { return sharedMesh && renderer; }
};

/// The surfaces of a map that ground marks may lie on, gathered once when the map is there.
class DecalReceiversStorage final : public Component {
public:
    /// The storage of the world's open map, if it has one.
    static DecalReceiversStorage* Instance(World& world);

    void Describe(Fields& fields) override;
    std::vector<MeshReceiver>& Receivers() { return m_receivers; }
    /// Gathers the renderers of the scene on the storage's layers.
    void Prepare();

private:
    void OnFirstFrame() override { Prepare(); }

    LayerMask m_layerMask;
    std::vector<MeshReceiver> m_receivers;
};

/// Builds the ground under a mark: the map's surfaces in a box, merged into one mesh in the world.
namespace DecalBuilder {

/// The planes of a box, each a normal into the box and a distance.
using Planes = std::array<std::pair<Vec3, float>, 6>;

std::shared_ptr<Mesh> BuildMeshDecal(World& world, const Bounds& bounds, bool cutsFar = false);
void SelectAffectedReceivers(std::vector<MeshReceiver>& receivers, const Bounds& bounds);
/// The triangles of the selected receivers that reach into the box, in the world and in their order, with only the vertices
/// that they use; null when none reach in. With `cutsFar`, what lies across the ground beyond one and a half times the box's
/// half-width from its centre is cut off, the cut corners blended from the triangle's own. Only the graphics card keeps it once
/// drawn.
std::shared_ptr<Mesh> CombineReceivers(const std::vector<MeshReceiver>& receivers, const Bounds& bounds, bool cutsFar = false);
Planes PlanesOf(const Bounds& bounds);
/// False when all three corners lie outside one of the planes.
bool IsTrisInside(Vec3 vert0, Vec3 vert1, Vec3 vert2, std::span<const std::pair<Vec3, float>> planes);
/// A merged mesh of more vertices than this needs 32-bit indices.
inline constexpr int kShortIndexVertices = 60000;

}  // namespace DecalBuilder

/// A round mark on the ground, drawn on the map's own surfaces, whose material paints a circle from its centre, radius and
/// opacity.
class PseudoDecal final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;

    /// Rebuilds the mesh under the mark at once.
    void RefreshCroppedMesh();
    void SetRadius(float radius);
    float Radius() const { return m_radius; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    float Opacity() const { return m_opacity; }
    /// The cube around the mark.
    Bounds GetBounds() const;
    const std::shared_ptr<Mesh>& CroppedMesh() const { return m_croppedMesh; }
    /// This mark's own copy of the shared material.
    const std::shared_ptr<Material>& GetMaterial();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;

    float m_radius = 20;  ///< Metres.
    std::shared_ptr<Material> m_sharedMaterial;
    PropertyBlock m_matBlock;
    std::shared_ptr<Mesh> m_croppedMesh;
    bool m_needUpdate = true;
    bool m_cutsFar = false;  ///< Whether the mesh was cut down to the ground near the mark.
    float m_opacity = 0;     ///< 0 to 1.
    std::shared_ptr<Material> m_material;
    std::uint32_t m_pose = 0;
    RenderSystem* m_renderer = nullptr;
    World* m_world = nullptr;
};

}  // namespace Orv
