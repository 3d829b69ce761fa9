/*
 * Checks marks on the ground that are made by cutting triangles out of the surfaces beneath them.
 * The receivers are gathered once, flagged by whether their bounds meet the mark's box, and the
 * flagged ones then give up the triangles that reach into it, joined into one mesh in world space.
 * The tests call these steps directly with known triangles and also run them through the
 * component. The last one covers the radius, the opacity and the upright pose that the component
 * keeps.
 */
#include "game/effects/decals/pseudo_decal.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/effects/progress/animation_effect.h"
#include "game/effects/progress/progress_effects.h"
#include "support/firing_range.h"

namespace Testing {
namespace {

using namespace Orv::DecalBuilder;

/// Triangles given by their corners, each with vertices of its own.
std::shared_ptr<Mesh> Triangles(const std::vector<std::array<Vec3, 3>>& corners) {
    MeshData data;
    for (const auto& triangle : corners) {
        for (const Vec3& corner : triangle) {
            // The index is stored before its position, while the size still equals the place that
            // the corner will take. As no vertex is shared, counting vertices later tells exactly
            // which triangles were kept.
            data.indices.push_back(static_cast<std::uint32_t>(data.positions.size()));
            data.positions.push_back(corner);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

class GroundMarks : public RangeTest {
protected:
    // The classes must be known before a test makes objects from JSON that names them.
    GroundMarks() {
        ClassRegistry& classes = world.GetResources().Classes();
        classes.Add<MeshRenderer>();
        classes.Add<Orv::DecalReceiversStorage>();
        classes.Add<Orv::PseudoDecal>();
        classes.Add<Orv::EffectSurface>();
    }

    /// A flat tile of 2 m whose centre is at that place.
    SceneObject& Tile(Vec3 at) {
        SceneObject& tile = range.Make(R"({"components": {"MeshRenderer": {"mesh": {"plane": [2, 2]}}}})");
        tile.SetPosition(at);
        return tile;
    }
};

TEST_F(GroundMarks, AMarkKeepsTheTrianglesThatReachIntoItsBoxInTheirOrderWithOnlyTheirVertices) {
    // The second value is half the size, so the box runs from 5 to 15 in x and z.
    const Bounds box{{10, 0, 10}, Vec3(5)};
    SceneObject& ground = range.Make(R"({"components": {"MeshRenderer": {}}})");
    ground.SetPosition({0, 2, 0});
    // The ground stands 2 m up, so the corners are written 2 m lower in its own space. They come
    // back at height 0 only if the renderer's transform is applied.
    const auto lowered = [](Vec3 corner) { return corner - Vec3(0, 2, 0); };
    const auto mesh = Triangles({
        {lowered({1, 0, 1}), lowered({4, 0, 1}), lowered({4.9f, 0, 30})},  // all at x < 5
        {lowered({6, 0, 6}), lowered({90, 0, 6}), lowered({90, 0, 90})},   // one corner inside
        {lowered({5, 0, 6}), lowered({5, 0, 9}), lowered({2, 0, 8})},      // touching the face from outside
        {lowered({9, 0, 9}), lowered({11, 0, 9}), lowered({10, 0, 11})},   // inside
    });
    std::vector<Orv::MeshReceiver> receivers{{mesh, ground.GetComponent<MeshRenderer>(), true}};
    const auto mark = CombineReceivers(receivers, box);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->AssetName(), "PseudoDecalMesh (Procedural)");
    // Only the second and fourth triangles stay. Their vertices 3 to 5 and 9 to 11 are renumbered
    // from 0, so the indices run on without gaps.
    EXPECT_EQ(mark->Data().indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mark->Data().positions, (std::vector<Vec3>{{6, 0, 6}, {90, 0, 6}, {90, 0, 90}, {9, 0, 9}, {11, 0, 9}, {10, 0, 11}}))
        << "only the vertices of the kept triangles, in the world";

    // The flag alone rules the receiver out, even though its triangles do reach into the box.
    receivers[0].Visible = false;
    EXPECT_FALSE(CombineReceivers(receivers, box)) << "a receiver that the box does not meet";
    receivers[0] = {Triangles({{Vec3{1, 0, 1}, Vec3{2, 0, 1}, Vec3{1, 0, 2}}}), ground.GetComponent<MeshRenderer>(), true};
    // When nothing is kept the result is null and not an empty mesh, so a caller has to check it
    // before use.
    EXPECT_FALSE(CombineReceivers(receivers, {{10, 2, 10}, Vec3(5)})) << "nothing reaches in";
    EXPECT_FALSE(CombineReceivers({}, box));
    EXPECT_TRUE(IsTrisInside(Vec3{100}, Vec3{200}, Vec3{300}, {})) << "no planes, nothing to be outside of";
}

TEST_F(GroundMarks, AMarkOnAFaceFarLargerThanItCanKeepOnlyTheSquareAroundItWithItsCornersBlended) {
    SceneObject& ground = range.Make(R"({"components": {"MeshRenderer": {}}})");
    MeshData data;
    // A triangle with sides of 400 m, whose texture place grows by 1 for every 100 m from its
    // corner at -100. This makes the right value at a cut point easy to work out.
    data.positions = {{-100, 0, -100}, {-100, 0, 300}, {300, 0, -100}};
    data.uvs[0] = {{0, 0, 0, 0}, {0, 4, 0, 0}, {4, 0, 0, 0}};
    data.indices = {0, 1, 2};
    const std::vector<Orv::MeshReceiver> receivers{
        {std::make_shared<Mesh>(std::move(data)), ground.GetComponent<MeshRenderer>(), true}};
    const Bounds box{{10, 0, 20}, Vec3(2)};
    EXPECT_EQ(CombineReceivers(receivers, box)->Data().positions.size(), 3) << "whole, unless asked to cut";

    // The last argument asks for the cut. The square reaches 3 m from the centre, somewhat beyond
    // the box's own 2 m.
    const auto mark = CombineReceivers(receivers, box, true);
    ASSERT_TRUE(mark);
    const MeshData& kept = mark->Data();
    float area = 0;
    for (std::size_t i = 0; i + 2 < kept.indices.size(); i += 3) {
        const Vec3 a = kept.positions[kept.indices[i]];
        const Vec3 across = glm::cross(kept.positions[kept.indices[i + 1]] - a, kept.positions[kept.indices[i + 2]] - a);
        // Half the length of the cross product is a triangle's area. The sum would show a gap or
        // an overlap between the pieces, however the square is divided.
        area += glm::length(across) / 2;
        EXPECT_GT(across.y, 0) << "turned as the face was";
    }
    EXPECT_NEAR(area, 6 * 6, 1e-3f) << "the square of three metres each way";
    ASSERT_EQ(kept.uvs[0].size(), kept.positions.size());
    for (std::size_t i = 0; i < kept.positions.size(); ++i) {
        const Vec3 at = kept.positions[i];
        // Both distances must be 3, so each vertex is a corner of the square and none is left over
        // from the large face. At x = 13, for example, the first texture coordinate is 113 / 100 =
        // 1.13.
        EXPECT_NEAR(std::abs(at.x - 10), 3, 1e-4f);
        EXPECT_NEAR(std::abs(at.z - 20), 3, 1e-4f);
        EXPECT_NEAR(kept.uvs[0][i].x, (at.x + 100) / 100, 1e-5f) << "a cut point's texture place lies where it does on the face";
        EXPECT_NEAR(kept.uvs[0][i].y, (at.z + 100) / 100, 1e-5f);
    }
}

TEST_F(GroundMarks, AMarkGathersOnlyTheSurfacesThatMeetItsCube) {
    // The cube reaches from 5 to 15 in x and z and from -5 to 5 in height. The second tile starts
    // at 13.5 and so overlaps it, the third starts only at 16, and the last lies above it at 7.
    Tile({10, 0, 10});
    Tile({14.5f, 0, 14.5f});
    Tile({17, 0, 10});
    Tile({10, 7, 10});
    auto& storage = *range.Make(R"({"components": {"DecalReceiversStorage": {"layerMask": ["Default"]}}})")
                         .GetComponent<Orv::DecalReceiversStorage>();
    // Gathers the receivers, so it has to come after the tiles are made.
    storage.Prepare();
    ASSERT_EQ(storage.Receivers().size(), 4);
    // Writes its answer into each receiver's Visible flag, which the loop below reads in the order
    // in which the tiles were made.
    SelectAffectedReceivers(storage.Receivers(), Bounds{{10, 0, 10}, Vec3(5)});
    std::vector<bool> touched;
    for (const auto& receiver : storage.Receivers()) touched.push_back(receiver.Visible);
    EXPECT_EQ(touched, (std::vector<bool>{true, true, false, false}));

    SceneObject& mark = range.Make(R"({"components": {"PseudoDecal": {"radius": 5}}})");
    mark.SetPosition({10, 0, 10});
    auto& decal = *mark.GetComponent<Orv::PseudoDecal>();
    decal.RefreshCroppedMesh();
    ASSERT_TRUE(decal.CroppedMesh());
    // A tile is two triangles, and both tiles that meet the cube give all of theirs.
    EXPECT_EQ(decal.CroppedMesh()->Data().TriangleCount(), 4) << "the two tiles in the cube";
}

TEST_F(GroundMarks, AMarkIsNeverTurnedOrScaledAndANearRadiusChangesNothing) {
    SceneObject& mark = range.Make(
        R"({"name": "Mark", "components": {"PseudoDecal": {"radius": 4}, "EffectSurface": {"pseudoDecal": ".", "radius": 4}}})");
    auto& decal = *mark.GetComponent<Orv::PseudoDecal>();
    auto& surface = *mark.GetComponent<Orv::EffectSurface>();
    RunFrames(1);
    // The pose is spoilt between two frames, and the second frame must put it back.
    mark.SetLocalEulerAngles({0, 40, 0});
    mark.SetLocalScale(Vec3(3));
    RunFrames(1);
    EXPECT_EQ(mark.LocalScale(), Vec3(1));
    EXPECT_NEAR(mark.LocalEulerAngles().y, 0, 1e-4f);

    // A change of 0.05 is ignored and the mark stays at 4, while the step to 6 below is passed on.
    surface.SetRadius(4.05f);
    EXPECT_EQ(decal.Radius(), 4);
    surface.SetRadius(6);
    EXPECT_EQ(decal.Radius(), 6);
    surface.SetProgress(0);
    EXPECT_EQ(decal.Opacity(), 0) << "still drawn, with nothing to show";
}

}  // namespace
}  // namespace Testing
