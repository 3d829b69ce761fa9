/*
 * Checks how a decal is made, from the small geometry steps up to a component in a scene. The
 * geometry tests take boxes, edges, welding, clipping and open edges by themselves. The builder
 * tests then run these kinds of steps over flat grids, whose areas and coordinates can be worked
 * out by hand. The last tests use a world with ground and a crate of three detail levels, where
 * the decal first gathers its receivers and then builds its mesh from a sprite.
 */
#include "engine/render/decals/mesh_decal.h"

#include <gtest/gtest.h>

#include "engine/render/decals/decal_builder.h"
#include "engine/render/register_render.h"
#include "engine/render/texture.h"
#include "support/engine_world.h"

namespace Engine::Decals {
namespace {

// Bounds takes a centre and half-sizes, so this box runs from -1 to 1 on each axis. The triangle
// begins at x = 1 and shares only that face, which is enough to intersect, while a point at x = 1
// is outside because the point test leaves the faces out.
TEST(DecalGeometry, BoxesTouchButPointsOnAFaceAreNotInside) {
    const AABB box(Bounds{Vec3(0), Vec3(1)});
    EXPECT_TRUE(box.Intersect(AABB(Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(2, 1, 0))));
    EXPECT_FALSE(box.IsPointInside(Vec3(1, 0, 0)));
    EXPECT_TRUE(box.IsPointInside(Vec3(0.99f, 0, 0)));
    // With no points there is no smallest or largest, and the box must come out as zeros rather
    // than as leftover starting extremes.
    const AABB empty(std::vector<Vec3>{});
    EXPECT_EQ(empty.min, Vec3(0));
    EXPECT_EQ(empty.max, Vec3(0));
}

// Neighbouring triangles run along their common edge in opposite directions. Equal edges must also
// have equal hashes, or a hashed lookup would miss the partner.
TEST(DecalGeometry, EdgesMatchEitherWayRound) {
    const Edge forth(Vec3(1, 2, 3), Vec3(4, 5, 6));
    const Edge back(Vec3(4, 5, 6), Vec3(1, 2, 3));
    EXPECT_EQ(forth, back);
    EXPECT_EQ(forth.HashCode(), back.HashCode());
}

TEST(DecalGeometry, WeldMergesOnlyWhatMatchesInPlaceAndNormal) {
    struct Case {
        float x0, x1;
        Vec3 n1;
        size_t expected;
    };
    // Positions are compared after rounding to steps of the tolerance, not by their distance.
    // 0.00011 and 0.00014 are 1.1 and 1.4 steps and both round to 1, while 0.00004 and 0.00006 are
    // nearer each other but round to 0 and 1.
    const Case cases[] = {
        {0.00011f, 0.00014f, {0, 1, 0}, 1},  // Same tenth of a millimetre, within the tolerance.
        {0.00011f, 0.00014f, {1, 0, 0}, 2},  // Facing another way.
        {0.00004f, 0.00006f, {0, 1, 0}, 2},  // Close, but rounded to different tenths.
    };
    for (const Case& c : cases) {
        std::vector<Vec3> vertices = {{c.x0, 0, 0}, {c.x1, 0, 0}, {5, 0, 0}};
        std::vector<Vec3> normals = {{0, 1, 0}, c.n1, {0, 1, 0}};
        std::vector<int> indices = {0, 1, 2};
        MeshDecalUtility::Weld(vertices, normals, indices, 0.0001f);
        // The vertex at x = 5 never merges, hence the one added to the expected count. A merged
        // pair keeps the first vertex unrounded, and the second index is redirected to it.
        EXPECT_EQ(vertices.size(), c.expected + 1) << c.x0 << " " << c.x1;
        EXPECT_EQ(vertices.front().x, c.x0);
        EXPECT_EQ(indices[1], c.expected == 1 ? 0 : 1);
    }
}

// The plane with normal x and distance -1 measures x - 1, and the side where that is negative is
// kept. The corner at x = 2 goes and its two edges are cut at (1, 0, 0) and (1, 0, 1), so three
// corners become four.
TEST(DecalGeometry, ClippingKeepsTheInnerSideWithInterpolatedNormals) {
    const MeshDecalPolygon triangle({-2, 0, 0}, {2, 0, 0}, {0, 0, 2}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    const auto clipped = MeshDecalPolygon::ClipPolygon(triangle, Plane{{1, 0, 0}, -1});
    ASSERT_TRUE(clipped);
    ASSERT_EQ(clipped->vertices.size(), 4u);
    int onCut = 0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LE(clipped->vertices[i].x, 1.0001f);
        if (std::abs(clipped->vertices[i].x - 1) < 1e-4f) {
            ++onCut;
            EXPECT_GT(clipped->normals[i].x, 0);  // Partly the normal of the corner at x = 2.
        }
    }
    EXPECT_EQ(onCut, 2);
    // With distance 3 the measure is x + 3, at least 1 at every corner, so nothing is left and the
    // result is empty.
    EXPECT_FALSE(MeshDecalPolygon::ClipPolygon(triangle, Plane{{1, 0, 0}, 3}));
    // A corner lying exactly on the plane counts as kept, and must not add a second vertex at the
    // same place.
    const MeshDecalPolygon touching({-2, 0, 0}, {1, 0, 0}, {0, 0, 2}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0});
    EXPECT_EQ(MeshDecalPolygon::ClipPolygon(touching, Plane{{1, 0, 0}, -1})->vertices, touching.vertices);
}

// An edge is open when only one triangle uses it. The four faces of the tetrahedron use every edge
// twice, while a single face leaves all three of its edges open. Vertex 3 is not in that face, so
// its border flag stays false.
TEST(DecalGeometry, OpenEdgesOfAClosedAndAnOpenMesh) {
    const std::vector<Vec3> tetra = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    EXPECT_TRUE(MeshDecalUtility::GetOpenEdges(tetra, {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2}).empty());
    EXPECT_EQ(MeshDecalUtility::GetOpenEdges(tetra, {0, 1, 2}).size(), 3u);
    std::vector<bool> borders(4, false);
    MeshDecalUtility::GetBorderVertices(tetra, MeshDecalUtility::GetOpenEdges(tetra, {0, 1, 2}), borders);
    EXPECT_EQ(borders, (std::vector<bool>{true, true, true, false}));
}

/// A flat grid of `cells` by `cells` squares from -size to size, in the XZ plane at height y.
MeshData Grid(int cells, float size, float y = 0) {
    MeshData grid;
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            grid.positions.emplace_back(-size + 2 * size * i / cells, y, -size + 2 * size * j / cells);
            grid.normals.emplace_back(0, 1, 0);
        }
    }
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            // Vertices are stored row by row along z, cells + 1 to a row, so b is one step along z
            // from a, and c is one step along x. The order a, b, d gives a cross product that
            // points up, in agreement with the normals.
            const std::uint32_t a = i * (cells + 1) + j, b = a + 1, c = a + cells + 1, d = c + 1;
            grid.indices.insert(grid.indices.end(), {a, b, d, a, d, c});
        }
    }
    return grid;
}

TEST(DecalBuilder, CutsTheGroundToTheBoxAndMapsThePicture) {
    // The squares are 1.5 wide with lines at -1.5, 0 and 1.5, so the box from -1 to 1 cuts through
    // four of them and contains none whole. Only real clipping can keep the vertices within the
    // box.
    const MeshData ground = Grid(4, 3);
    MeshDecalBuilder builder(ground);
    builder.bounds = Bounds{Vec3(0), Vec3(1)};
    // The rectangle is the right half of the picture, so x from -1 to 1 must map to u from 0.5 to
    // 1; x = 0 gives 0.75.
    builder.rect = {0.5f, 0, 0.5f, 1};
    const auto mesh = builder.CreateMesh(true);
    ASSERT_TRUE(mesh);
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        const Vec3 p = mesh->positions[i];
        EXPECT_LE(std::abs(p.x), 1.0001f);
        EXPECT_LE(std::abs(p.z), 1.0001f);
        EXPECT_NEAR(p.y, 0.001f, 1e-5f);  // Lifted off the surface.
        EXPECT_NEAR(mesh->uvs[0][i].x, 0.5f + 0.5f * (p.x * 0.5f + 0.5f), 1e-4f);
        EXPECT_NEAR(mesh->uvs[0][i].z, 1, 1e-3f);  // On the middle plane nothing fades.
    }
    // The pieces must add up to the 2 by 2 footprint of the box. A gap would make the sum smaller
    // than 4, and overlapping pieces would make it larger.
    float area = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const Vec3 a = mesh->positions[mesh->indices[i]], b = mesh->positions[mesh->indices[i + 1]],
                   c = mesh->positions[mesh->indices[i + 2]];
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    EXPECT_NEAR(area, 4, 1e-3f);

    // Swapping two corners of each triangle turns its winding round, while the stored normals
    // still point up.
    MeshData flipped = ground;
    for (size_t i = 0; i < flipped.indices.size(); i += 3) std::swap(flipped.indices[i + 1], flipped.indices[i + 2]);
    MeshDecalBuilder facingAway(flipped);
    facingAway.bounds = Bounds{Vec3(0), Vec3(1)};
    facingAway.angleThreshold = 90;  // The ground seen from below faces straight away from the picture.
    EXPECT_FALSE(facingAway.CreateMesh(true));

    EXPECT_FALSE(MeshDecalBuilder(Grid(2, 3, 1.5f)).CreateMesh(true));  // Above the box.
}

// The box reaches from -1 to 1 in height, and the factor drops from 1 at the middle to 0.5 halfway
// up and 0 at the foot. With falloffOnOpenEdges set and the last argument true, even a point on
// the middle plane gets 0.
TEST(DecalBuilder, FadesTowardsTheTopAndBottomOfTheBox) {
    const FalloffSettings settings;
    EXPECT_FLOAT_EQ(settings.ApplyFalloff({0, 0, 0}, {0, 1, 0}, false), 1);
    EXPECT_NEAR(settings.ApplyFalloff({0, 0.5f, 0}, {0, 1, 0}, false), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(settings.ApplyFalloff({0, -1, 0}, {0, 1, 0}, true), 0);
    FalloffSettings edges;
    edges.falloffOnOpenEdges = true;
    EXPECT_FLOAT_EQ(edges.ApplyFalloff({0, 0, 0}, {0, 1, 0}, true), 0);
}

TEST(DecalBuilder, TheJobVariantKeepsThirtyTwoBitIndicesPastSixtyFiveThousandVertices) {
    const MeshData ground = Grid(300, 150);  // 90,601 vertices.
    ASSERT_GT(ground.positions.size(), 65536u);
    // The box covers 148 to 150 on x and z, the far corner of the grid. Its last vertex is number
    // 300 * 301 + 300 = 90,600, which would wrap to 25,064 in sixteen bits.
    const MeshData mesh = BuildJobMesh(ground, Bounds{Vec3(149, 0, 149), Vec3(1)}, {0, 0, 1, 1}, 90, 0.001f, Color{1, 1, 1, 1});
    EXPECT_EQ(mesh.positions.size(), ground.positions.size());
    const auto highest = *std::max_element(mesh.indices.begin(), mesh.indices.end());
    EXPECT_GT(highest, 65535u);  // The corner triangles at the far end still point at their own vertices.
    int kept = 0;
    // This variant keeps every vertex, so the selection shows in the indices: a triangle of three
    // zeros counts as dropped. The box covers 2 by 2 squares, or 8 triangles, and the limit of 20
    // leaves room for neighbours that only touch it.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) kept += mesh.indices[i] || mesh.indices[i + 1] || mesh.indices[i + 2];
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 20);
    const Vec4 uv = mesh.uvs[0][mesh.indices[mesh.indices.size() - 1]];
    const Vec3 p = mesh.positions[mesh.indices[mesh.indices.size() - 1]];
    EXPECT_EQ(Vec2(uv), Vec2(p.x, p.z));
}

/// Ground under a decal, and a group of three detail levels of a crate standing in the decal's box.
class DecalReceivers : public Testing::WorldTest {
protected:
    DecalReceivers() {
        RegisterRender(world);
        Make(R"({"name": "Ground", "components": {"MeshRenderer": {"mesh": {"plane": [20, 20]}}}})");
        Make(R"({"name": "Crate", "components": {"LodGroup": {"levels": [
                {"screenHeight": 0.3, "renderers": ["Near"]},
                {"screenHeight": 0.1, "renderers": ["Middle"]},
                {"screenHeight": 0.02, "renderers": ["Far"]}]}},
            "children": [
                {"name": "Near", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}},
                {"name": "Middle", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}},
                {"name": "Far", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}}]})");
        decal = Make(R"({"scale": [3, 3, 3], "components": {"MeshDecal": {}}})").GetComponent<MeshDecal>();
    }

    /// The names of the receivers that a search in a mode keeps.
    std::string ReceiversIn(LodsMode mode) {
        // The mode has to be set before the refresh, which fills the list of receivers that is
        // read below.
        decal->lodsMode = mode;
        decal->RefreshAffectedMeshFilters();
        std::string names;
        for (const MeshRenderer* receiver : decal->AffectedMeshFilters) names += receiver->Owner().Name() + " ";
        return names;
    }

    Handle<MeshDecal> decal;
};

TEST_F(DecalReceivers, TakeTheDetailLevelsThatTheModeChooses) {
    // The ground belongs to no detail group, so it stays in every mode. The order of the names
    // counts too, as the whole string is compared.
    const std::pair<LodsMode, std::string> cases[] = {{LodsMode::UseAll, "Ground Near Middle Far "},
                                                      {LodsMode::UseFirst, "Ground Near "},
                                                      {LodsMode::UseLast, "Ground Far "},
                                                      {LodsMode::IgnoreAll, "Ground "}};
    for (const auto& [mode, names] : cases) EXPECT_EQ(ReceiversIn(mode), names) << fmt::format("{}", mode);
}

TEST_F(DecalReceivers, ADecalLaysTheRectangleOfItsSpriteOnTheGround) {
    // A 64x32 picture at (32, 0) of a 256x128 sheet, over the ground beside the crate.
    decal->Owner().SetLocalPosition({5, 0.5f, 5});
    decal->Owner().SetLocalScale({1, 1, 1});
    decal->sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(256, 128)), Rect{32, 0, 64, 32}, Vec2(32, 16));
    for (const DecalType type : {DecalType::Cropped, DecalType::Flat}) {
        decal->decalType = type;
        const std::optional<MeshData> mesh = decal->BuildDecalMesh();
        ASSERT_TRUE(mesh && !mesh->uvs[0].empty()) << fmt::format("{}", type);
        // Each starts at the opposite end of the 0 to 1 range, so that the first coordinates
        // replace them.
        Vec2 low(1), high(0);
        for (const Vec4& uv : mesh->uvs[0]) {
            low = glm::min(low, Vec2(uv));
            high = glm::max(high, Vec2(uv));
        }
        // The sprite spans 32 / 256 = 0.125 to 96 / 256 = 0.375 across and 0 to 32 / 128 = 0.25
        // along the other axis. Both decal types must reach exactly these limits, or parts of
        // neighbouring pictures would show.
        EXPECT_LT(Length(low - Vec2(0.125f, 0)), 1e-5f) << fmt::format("{}", type);
        EXPECT_LT(Length(high - Vec2(0.375f, 0.25f)), 1e-5f) << fmt::format("{}", type);
        // The mesh is in the decal's own space: the ground at 0 lies 0.5 below the decal, and the
        // tolerance allows for the small lift off the surface.
        for (const Vec3& position : mesh->positions) EXPECT_NEAR(position.y, -0.5f, 0.01f) << fmt::format("{}", type);
    }
}

TEST_F(DecalReceivers, TheBoxTakesTheAspectOfItsSpriteAndKeepsItsMeanWidth) {
    decal->Owner().SetLocalScale({1, 1, 3});
    // The sheet is square but the sprite's rectangle is 2 to 1, so the ratio can only come from
    // the rectangle. The mean of the widths 1 and 3 is 2, and 8/3 and 4/3 keep that mean at a
    // ratio of 2, with the height left alone.
    decal->sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(64, 64)), Rect{0, 16, 64, 32}, Vec2(32, 16));
    decal->FixDecalSizeRatio();
    const Vec3 scale = decal->Owner().LocalScale();
    EXPECT_NEAR(scale.x, 8.0f / 3, 1e-5f);
    EXPECT_EQ(scale.y, 1);
    EXPECT_NEAR(scale.z, 4.0f / 3, 1e-5f);
}

}  // namespace
}  // namespace Engine::Decals
