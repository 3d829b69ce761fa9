/*
 * Lays a grid of influences between two corner objects and shows it as a flat mesh. The described
 * fields are read first; OnCreated then derives the cell counts from them, sizes the influences
 * and passes the map to the display.
 */
#include "game/bots/map/influence_map.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Orv {

void GridDisplay::Describe(Fields& fields) {
    fields.Optional("material", m_material);
}

void GridDisplay::CreateMesh(const InfluenceMap& grid, float gridSize) {
    const Color kCornerColors[] = {Color::FromHex(0xFFFFFF), Color::FromHex(0x00FF00), Color::FromHex(0x0000FF),
                                   Color::FromHex(0xFF0000)};
    const float height = Owner().Position().y;
    MeshData data;
    for (int cell = 0; cell < grid.width * grid.height; ++cell) {
        for (int corner = 0; corner < 4; ++corner) {
            // The low bit of the corner steps along x, the high bit along z. With a width of 10,
            // cell 23 and corner 3 give (3 + 1, 2 + 1) times the grid size.
            const Vec2 place = Vec2(cell % grid.width + corner % 2, cell / grid.width + corner / 2) * gridSize;
            data.positions.emplace_back(place.x, height, place.y);
            data.normals.push_back(kUp);
            data.colors.push_back(kCornerColors[corner]);
        }
        // Two triangles share the diagonal from corner 1 to 2 and wind the same way. No vertex is
        // shared between cells, hence the offset of 4 per cell.
        for (const int corner : {0, 2, 1, 2, 3, 1}) data.indices.push_back(cell * 4 + corner);
    }
    auto& renderer = Owner().AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(data)));
    if (m_material) renderer.materials = {m_material};
}

void InfluenceMapControl::Describe(Fields& fields) {
    fields.Required("bottomLeft", m_bottomLeft);
    fields.Required("upperRight", m_upperRight);
    fields.Required("display", m_display);
    fields.Optional("gridSize", m_gridSize);
    fields.Optional("decay", m_map.decay);
    fields.Optional("momentum", m_map.momentum);
    // OnCreated divides by this size.
    if (m_gridSize <= 0) fields.Fail("the grid size must be above 0");
}

void InfluenceMapControl::OnCreated() {
    // The absolute value lets the two corners be placed either way round.
    const Vec3 cells = glm::abs(m_upperRight->Position() - m_bottomLeft->Position()) / m_gridSize;
    m_map.width = ToInt(cells.x);
    m_map.height = ToInt(cells.z);
    m_map.influences.resize(static_cast<size_t>(m_map.width) * m_map.height);
    // Needs the width and height set above.
    m_display->CreateMesh(m_map, m_gridSize);
}

}  // namespace Orv
