#pragma once

#include <set>

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/contracts/effects/i_outline.h"

namespace Engine {
class Camera;
class Mesh;
class MeshRenderer;
class RenderSystem;
class Renderer;
}  // namespace Engine

namespace Orv {

/// Which depth tests the two passes of an outline use.
ENUM(OutlineMode, OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly);

/// The look of an outline: a mask pass, and a fill pass with its colour and width.
class OutlinerSO final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Material>& maskMaterial() const { return m_maskMaterial; }
    const std::shared_ptr<Material>& fillMaterial() const { return m_fillMaterial; }
    bool isValid() const { return m_maskMaterial && m_fillMaterial; }

    OutlineMode outlineMode() const { return m_outlineMode; }
    /// Sets the passes' depth tests; the stored mode stays as authored.
    void SetOutlineMode(OutlineMode mode);
    /// 5 without a fill material.
    float outlineWidth() const;
    void SetOutlineWidth(float width);
    /// Opaque red without a fill material.
    Color outlineColor() const;
    void SetOutlineColor(Color color);

private:
    std::shared_ptr<Material> m_maskMaterial;
    std::shared_ptr<Material> m_fillMaterial;
    OutlineMode m_outlineMode = OutlineMode::OutlineAndSilhouette;
};

/// One smoothed normal a vertex.
struct ListVector3 {
    void Describe(Fields& fields);
    std::vector<Vec3> data;
};

/// Draws the mesh of the renderer on its object twice more for every camera: an outline, and through walls a silhouette.
class Outline final : public Component, public IOutline {
public:
    /// Sums the normals of the vertices that share a position, so that a swollen shell has no gaps at hard edges.
    static std::vector<Vec3> SmoothNormals(const Mesh& mesh);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetShown(bool isShown) override { SetEnabled(isShown); }
    void SetOutliner(std::shared_ptr<Asset> outliner) override;
    const std::shared_ptr<OutlinerSO>& Outliner() const { return m_outliner; }

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = std::clamp(layer, 0, 31); }
    /// Keeps the smoothed normals of every mesh below, so that they need not be worked out in the game.
    void Bake();
    /// Whether the smoothed normals come from the baked ones.
    bool PrecomputeOutline() const { return m_precomputeOutline; }
    void SetPrecomputeOutline(bool isOn) { m_precomputeOutline = isOn; }
    /// Draws for one camera, before it draws.
    void DrawOutline(Camera& camera, int layer);
    /// What each camera calls before it draws.
    void DrawLegacy(Camera& camera) { DrawOutline(camera, m_layer); }
    /// The level of detail that holds the outlined renderer; -1 without a group, or when no level holds it.
    int CurrentLodIndex() const { return m_currentLodIndex; }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void PlaceSmoothNormals();
    void FindLevels();
    /// The first level with a renderer that the camera sees; -1 when none has one.
    int MinimumVisibleLevel(const Camera& camera) const;

    static std::set<const Mesh*>& RegisteredMeshes();

    int m_layer = 0;
    std::shared_ptr<OutlinerSO> m_outliner;
    bool m_precomputeOutline = false;
    std::vector<std::shared_ptr<Mesh>> m_bakeKeys;
    std::vector<ListVector3> m_bakeValues;
    Handle<MeshRenderer> m_sourceRenderer;
    std::shared_ptr<Mesh> m_sourceMesh;
    int m_currentLodIndex = -1;
    std::vector<std::vector<Handle<Renderer>>> m_lodRenderers;  ///< Every level's renderers, from the finest.
    RenderSystem* m_renderer = nullptr;
    Subscription m_drawing;
};

/// Gives the renderers of a model outlines in bulk, in the look of their relation to the player.
class OutlineController final : public Component {
public:
    NESTED_ENUM(Mode, Ignore = -1, None, Enemy, Ally, Player);

    void Describe(Fields& fields) override;

    Mode Outline() const { return m_outlineMode; }
    void SetOutline(Mode mode);
    /// Puts an outline on every renderer whose object's name holds one of the masks.
    void AssignOutlines();
    void ActivateOutlines(Mode mode);
    std::shared_ptr<OutlinerSO> GetOutlinerByMode(Mode mode) const;
    const std::vector<Handle<Orv::Outline>>& OutlineRenderers() const { return m_outlineRenderers; }

private:
    Mode m_outlineMode = Mode::None;
    std::shared_ptr<OutlinerSO> m_enemyOutliner, m_allyOutliner, m_playerOutliner, m_ignoreOutliner;
    int m_layer = 0;
    std::vector<std::string> m_gameObjectNameMasks{"_body"};
    std::vector<Handle<Orv::Outline>> m_outlineRenderers;
};

namespace ExtensionMethods {

/// Readies an outline in the given look on an enabled renderer's object, switched off until it is shown; a disabled renderer
/// gets none.
void AddOutliner(Renderer& renderer, std::shared_ptr<OutlinerSO> outliner);

}  // namespace ExtensionMethods
}  // namespace Orv
