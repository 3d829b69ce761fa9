/*
 * Checks the ground geometry gathered for decals and the box that carries a screen-space decal.
 * The first tests hand small meshes and plain numbers to the geometry helpers and need no world.
 * The last ones register rendering and make components from JSON text, and the generator is driven
 * by direct calls of its EditorUpdate.
 */
#include "engine/render/decals/pseudo_mesh_generator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/scene/template.h"
#include "support/engine_world.h"

namespace Engine::Decals {
namespace {

TEST(PseudoMesh, TrianglesAreFoundByTheirPlaceOnTheGroundWhateverTheirHeight) {
    MeshData ground;
    // Two triangles far apart, one at height 100 near the origin and one at height 0 near (10,
    // 10). The queries below all ask at height 0, so finding the first one proves that height is
    // left out.
    ground.positions = {{0, 100, 0}, {1, 100, 0}, {0, 100, 1}, {10, 0, 10}, {11, 0, 10}, {10, 0, 11}};
    ground.normals.assign(6, kUp);
    ground.indices = {0, 1, 2, 3, 4, 5};
    const PseudoMeshData data(ground);
    ASSERT_EQ(data.centers.size(), 2U);
    EXPECT_EQ(data.FindIndicesInRadius({0.2f, 0, 0.2f}, 0.5f), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(data.FindIndicesInRadius({5, 0, 5}, 20), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The point lies between the two triangles, several metres from either, so a radius of 1
    // reaches none.
    EXPECT_TRUE(data.FindIndicesInRadius({5, 0, 5}, 1).empty());
    // The centre is the mean of the corners, (1/3, 1/3) on the ground, and the radius runs from
    // there to the farthest corner: to (1, 0) it is the length of (2/3, -1/3), about 0.745.
    EXPECT_NEAR(data.radiuses[0], Length(Vec3(2, 0, -1) / 3.0f), 1e-5f);
    EXPECT_EQ(PseudoMeshData(MeshData{}).centers.size(), 0U);
    EXPECT_EQ(data.BuildMesh().indices.size(), 6U);
}

TEST(PseudoMesh, TheCircleRoundARightTriangleHasItsCentreOnTheLongSide) {
    Vec3 centre;
    float radius = 0;
    PseudoMeshData::CalculateCircumscribedCircle({0, 0, 0}, {2, 0, 0}, {0, 0, 2}, centre, radius);
    // The long side runs from (2, 0, 0) to (0, 0, 2); its middle (1, 0, 1) is the square root of 2
    // away from each corner.
    EXPECT_LT(Length(centre - Vec3(1, 0, 1)), 1e-5f);
    EXPECT_NEAR(radius, std::sqrt(2.0f), 1e-5f);
    // Sides of 3, 4 and 5 with their sum, 12, give the area 6, half of 3 * 4.
    EXPECT_NEAR(PseudoMeshData::Square(3, 4, 5, 12), 6, 1e-5f);

    const Plane behind = Plane::FromPoint(kForward, {0, 0, -3});
    // The ray points away from the plane, yet the crossing at z = -3 is returned: it is treated as
    // an endless line. One that runs along the plane gives back its own origin.
    EXPECT_LT(Length(PseudoMeshData::GetIntersection(behind, {Vec3(0, 1, 0), kForward}) - Vec3(0, 1, -3)), 1e-5f);
    EXPECT_EQ(PseudoMeshData::GetIntersection(behind, {Vec3(0, 1, 0), kRight}), Vec3(0, 1, 0)) << "along the plane";
}

TEST(PseudoMesh, TrianglesOfAMeshComeOnlyFromAListOfThem) {
    EXPECT_FALSE(TrisData::GetFromMesh(nullptr));
    MeshData broken;
    broken.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Two indices make no whole triangle, so the mesh is refused.
    broken.indices = {0, 1};
    const Mesh half(broken);
    EXPECT_FALSE(TrisData::GetFromMesh(&half));
    broken.indices = {0, 1, 2};
    const Mesh whole(broken);
    const auto triangles = TrisData::GetFromMesh(&whole);
    ASSERT_TRUE(triangles && triangles->size() == 1);
    EXPECT_LT(Length((*triangles)[0].center - Vec3(1, 0, 1) / 3.0f), 1e-5f);
}

struct PseudoMeshWorld : Testing::WorldTest {
    PseudoMeshWorld() { RegisterRender(world); }
};

TEST_F(PseudoMeshWorld, TheGeneratorKeepsTheStaticGroundThatTouchesItsBox) {
    Make(
        R"({"layer": "Terrain", "components": {"MeshRenderer": {"mesh": {"plane": [40, 40], "cells": [8, 8]}}, "StaticScenery": {}}})");
    Make(R"({"layer": "Terrain", "position": [0, 0, 3], "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}})");
    SceneObject& tool =
        Make(R"({"position": [0, 0, 0], "scale": [8, 4, 8], "components": {"PseudoMeshGenerator": {"layerMask": ["Terrain"]}}})");
    auto& generator = *tool.GetComponent<PseudoMeshGenerator>();
    generator.EditorUpdate(true);
    EXPECT_FALSE(generator.CombinedMesh()) << "nothing happens in play";
    generator.EditorUpdate(false);
    ASSERT_TRUE(generator.CombinedMesh() && generator.MeshData());
    // A finished build must clear the request for an update.
    EXPECT_FALSE(generator.NeedUpdate());
    // Cells of 5 metres: the middle four touch a box 8 metres across, and the moving box is not static.
    EXPECT_EQ(generator.MeshData()->centers.size(), 8U);
    EXPECT_TRUE(PseudoMeshGenerator::IsLayerMaskContains(generator.layerMask, 2));
    EXPECT_FALSE(PseudoMeshGenerator::IsLayerMaskContains(generator.layerMask, 0));
}

TEST_F(PseudoMeshWorld, AScreenSpaceDecalIsABoxThatCarriesItsPicturesTilingAndColour) {
    SceneObject& decal = Make(R"({"components": {"ScreenSpaceDecal": {"color": "#FF000080",
        "sprite": {"texture": {"size": 64}, "rect": [32, 0, 32, 64]}}}})");
    const Mesh& box = *decal.GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(box.Data().positions.size(), 8U);
    EXPECT_EQ(box.Data().indices.size(), 36U);
    EXPECT_EQ(box.LocalBounds().extents, Vec3(1));
    // The picture is 32 of 64 pixels wide and starts at pixel 32, which gives a scale of 0.5 and
    // an offset of 0.5 across, with the full height kept.
    EXPECT_EQ(box.Data().uvs[0][5], Vec4(0.5f, 1, 0.5f, 0)) << "the right half of its texture";
    EXPECT_EQ(box.Data().colors[3], Color(1, 0, 0, 128.0f / 255));
}

}  // namespace
}  // namespace Engine::Decals
