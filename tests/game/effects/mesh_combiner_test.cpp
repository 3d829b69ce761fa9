/*
 * Checks the merging of several submeshed meshes into one, with a single submesh per material, and
 * the matching of each input's material list to its submeshes. The inputs are small triangle
 * meshes whose heights tell which run a vertex came from, so the order of merging can be read from
 * the positions. A log watch catches the warnings that a mismatched input raises when it is
 * constructed.
 */
#include "game/effects/render/mesh_combiner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runner/log_watch.h"

namespace Orv {
namespace {

struct MeshCombining : testing::Test {
    /// A mesh of one triangle per run, each run's triangle lifted to the height of its number.
    static std::shared_ptr<const SubmeshedMesh> Runs(int count) {
        auto mesh = std::make_shared<SubmeshedMesh>();
        for (int run = 0; run < count; ++run) {
            // Each run gets three vertices of its own, so its indices start at the vertices
            // already stored: run 2 uses 6, 7 and 8, and its range is {6, 3}.
            const auto first = static_cast<std::uint32_t>(mesh->data.positions.size());
            const auto y = static_cast<float>(run);
            mesh->data.positions.insert(mesh->data.positions.end(), {Vec3(0, y, 0), Vec3(0, y, 1), Vec3(1, y, 0)});
            mesh->data.normals.insert(mesh->data.normals.end(), 3, Vec3(0, 1, 0));
            mesh->data.indices.insert(mesh->data.indices.end(), {first, first + 1, first + 2});
            mesh->submeshes.push_back({run * 3, 3});
        }
        return mesh;
    }
    static std::shared_ptr<Material> Paint() { return std::make_shared<Material>(); }

    // Part of the fixture, so it is already listening when a test body constructs its inputs.
    Testing::LogWatch log;
};

TEST_F(MeshCombining, RunsOfOneMaterialMergeInOrderOfItsFirstAppearanceWhereTheirInputsStand) {
    const auto brick = Paint(), steel = Paint(), glass = Paint();
    const std::vector<CombineInput> inputs{
        CombineInput(Runs(2), {steel, brick}, Vec3(10, 0, 0)),
        CombineInput(Runs(2), {glass, steel}, Vec3(0, 0, 20), glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)), Vec3(2)),
        CombineInput(Runs(1), {brick}),
    };
    // The target starts with nine vertices and a stale material list. Both must be replaced: kept
    // vertices would make 24 instead of the 15 that five runs bring.
    SubmeshedMesh combined(Runs(3)->data);
    std::vector<std::shared_ptr<Material>> materials{glass};
    MeshCombiner::CombineByMaterial(combined, inputs, materials);

    // Steel is met first, then brick, both in the first input; glass comes only with the second.
    // Steel and brick have two triangles each, hence six indices, and glass has one.
    EXPECT_EQ(materials, (std::vector{steel, brick, glass}));
    ASSERT_EQ(combined.submeshes, (std::vector<SubmeshedMesh::Range>{{0, 6}, {6, 6}, {12, 3}}));
    EXPECT_EQ(combined.data.positions.size(), 15U) << "the mesh that stood there is gone";

    // Steel: the first input's lower run moved by 10 along x, then the second input's upper run turned, doubled and moved.
    const MeshData steelRuns = combined.Submesh(0);
    EXPECT_EQ(steelRuns.positions[1], Vec3(10, 0, 1));
    // The second vertex of the second steel triangle. It starts as (0, 1, 1), doubles to (0, 2,
    // 2), turns a quarter about y to (2, 2, 0) and moves to (2, 2, 20); another order of these
    // steps would land elsewhere.
    const Vec3 turned = steelRuns.positions[4];
    EXPECT_NEAR(turned.x, 2, 1e-4f);
    EXPECT_NEAR(turned.y, 2, 1e-4f);
    EXPECT_NEAR(turned.z, 20, 1e-4f);
    // Brick: the first input's upper run, then the third input's run where it was made.
    const MeshData brickRuns = combined.Submesh(1);
    EXPECT_EQ(brickRuns.positions[0], Vec3(10, 1, 0));
    EXPECT_EQ(brickRuns.positions[3], Vec3(0, 0, 0));
    EXPECT_EQ(combined.Submesh(2).positions.size(), 3U);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(MeshCombining, MaterialsThatDoNotMatchTheRunsAreCutOrPaddedWithAWarning) {
    const auto brick = Paint(), steel = Paint();
    const char* const warning = "CombineInput has incorrect number of materials. Resizing to match submesh count";
    const CombineInput tooMany(Runs(1), {brick, steel});
    EXPECT_EQ(std::vector(tooMany.materials().begin(), tooMany.materials().end()), std::vector{brick});
    EXPECT_THAT(log.Warnings(), testing::Contains(warning));
    // Both mismatches log the same text, so the first warning is dropped to make the second check
    // speak for the second input alone.
    log.ForgetWarnings();

    // The given materials keep their places from the front and the missing ones become null.
    const CombineInput tooFew(Runs(3), {steel});
    EXPECT_EQ(std::vector(tooFew.materials().begin(), tooFew.materials().end()),
              (std::vector<std::shared_ptr<Material>>{steel, nullptr, nullptr}));
    EXPECT_THAT(log.Warnings(), testing::Contains(warning));
}

}  // namespace
}  // namespace Orv
