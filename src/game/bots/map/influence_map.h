#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
}

namespace Orv {

/// A grid of influences over a rectangle of the map.
struct InfluenceMap {
    int width = 0;
    int height = 0;
    float decay = 0.3f;     ///< 0 to 1: the share of an influence lost as it spreads to a neighbour.
    float momentum = 0.8f;  ///< 0 to 1: the share of a cell's last value that an update keeps.
    std::vector<float> influences;
};

/// Draws a grid as a mesh of coloured cells.
class GridDisplay final : public Component {
public:
    void Describe(Fields& fields) override;
    void CreateMesh(const InfluenceMap& grid, float gridSize);

private:
    std::shared_ptr<Material> m_material;
};

/// Lays an influence map between two corners and has it displayed.
class InfluenceMapControl final : public Component {
public:
    void Describe(Fields& fields) override;
    const InfluenceMap& Map() const { return m_map; }

private:
    void OnCreated() override;

    Handle<SceneObject> m_bottomLeft;
    Handle<SceneObject> m_upperRight;
    Handle<GridDisplay> m_display;
    float m_gridSize = 1;  ///< Metres.
    InfluenceMap m_map;
};

}  // namespace Orv
