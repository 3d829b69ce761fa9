/*
 * Checks how scenery is merged into batches by counting the draws and triangles that a view of it
 * takes. Each test offers renderers to one StaticBatches that lasts for the whole test, then
 * updates it and submits it to a fresh DrawList for each view. Merged forms stay in the batches
 * from one view to the next, so the order of views within a test matters. The expected counts
 * follow from the shapes: a ring has two triangles a quad, and a crate has four when fine and two
 * when coarse.
 */
#include "engine/render/static_batches.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

constexpr float kRadius = 100;  ///< Metres from the middle of the ring to its wall.

/// Upright quads in a ring round the origin, like hills round a map.
MeshData RingData(int quads) {
    MeshData ring;
    for (int quad = 0; quad < quads; ++quad) {
        for (const auto& [step, height] : {std::pair(0, 0.f), std::pair(0, 10.f), std::pair(1, 10.f), std::pair(1, 0.f)}) {
            // Step 1 of one quad gives the same angle as step 0 of the next, so the wall has no
            // gaps although neighbours share no vertices: 400 quads make 1600 corners and 800
            // triangles.
            const float angle = glm::two_pi<float>() * static_cast<float>(quad + step) / static_cast<float>(quads);
            ring.positions.emplace_back(std::cos(angle) * kRadius, height, std::sin(angle) * kRadius);
            ring.colors.push_back(Color::White());
        }
        ring.CloseQuad();
    }
    return ring;
}

/// A crate of two upright squares 0.2 m apart, whose coarse form is the first square alone.
std::shared_ptr<Mesh> Crate() {
    MeshData fine;
    for (const float side : {0.f, 0.2f}) {
        for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 0.2f, 0), Vec3(0.2f, 0.2f, 0), Vec3(0.2f, 0, 0)})
            fine.positions.push_back(corner + Vec3(0, 0, side));
        fine.CloseQuad();
    }
    MeshData coarse;
    coarse.positions = std::vector(fine.positions.begin(), fine.positions.begin() + 4);
    coarse.CloseQuad();
    return std::make_shared<Mesh>(fine, std::make_shared<Mesh>(coarse));
}

/// Scenery merged apart from the renderer's, and what a view of it draws.
class Scenery : public Testing::WorldTest {
protected:
    Scenery() { RegisterRender(world); }

    void Place(std::shared_ptr<Mesh> mesh, Vec3 at = Vec3(0)) {
        const Handle<MeshRenderer> renderer = Make(R"({"components": {"MeshRenderer": {}}})").GetComponent<MeshRenderer>();
        renderer->Owner().SetPosition(at);
        renderer->mesh = std::move(mesh);
        batches.Offer(*renderer);
    }

    /// Draws and triangles seen from a place, looking along a heading, with fine meshes up to `detail` metres.
    std::pair<int, int> Seen(Vec3 from, float heading, float detail = 1000) {
        batches.SetDetailDistance(detail);
        batches.Update();
        DrawList list;
        // The 60° is the vertical angle, and at 16:9 the view is about 91° wide. The far plane of
        // 3000 m leaves room for the tests that look from z = -2000, where the far wall of the
        // ring is 2100 m off.
        list.Begin(Viewpoint(from, Euler(0, heading, 0), glm::perspectiveLH_NO(60 * kDegToRad, 16.f / 9, 0.1f, 3000.f)), detail);
        batches.Submit(list, false);
        int triangles = 0;
        for (const DrawList::Item& item : list.Sorted()) triangles += item.mesh->IndexCount() / 3;
        return {static_cast<int>(list.Sorted().size()), triangles};
    }

    /// The meshes that a pass draws from a place, looking along a heading.
    std::vector<const Mesh*> Drawn(Vec3 from, float heading, bool isShadowPass) {
        // No detail distance is set here, so the batches go by the one they already have, and only
        // the list is given 1000 m.
        batches.Update();
        DrawList list;
        list.Begin(Viewpoint(from, Euler(0, heading, 0), glm::perspectiveLH_NO(60 * kDegToRad, 16.f / 9, 0.1f, 3000.f)), 1000);
        batches.Submit(list, isShadowPass);
        std::vector<const Mesh*> meshes;
        for (const DrawList::Item& item : list.Sorted()) meshes.push_back(item.mesh);
        return meshes;
    }

    StaticBatches batches;
};

TEST_F(Scenery, DrawOnlyThePiecesOfWhatSurroundsTheViewThatAreInFrontOfIt) {
    Place(std::make_shared<Mesh>(RingData(400)));
    const auto [drawsFromAfar, allTriangles] = Seen({0, 50, -2000}, 0);
    EXPECT_EQ(allTriangles, 800) << "from afar every piece is seen, and no triangle is lost or drawn twice";
    EXPECT_GT(drawsFromAfar, 1);
    for (const float heading : {0.f, 45.f, 90.f, 200.f, 315.f}) {
        const auto [draws, triangles] = Seen({0, 5, 0}, heading);
        // In whole numbers this floor is 133 triangles, the share of 60° of the ring. The view is
        // about 91° wide, which is some 203 triangles, and pieces that stick out of it may add to
        // that up to the limit of 400.
        EXPECT_GE(triangles, 800 * 60 / 360) << heading << "°: the whole field of view is covered";
        EXPECT_LE(triangles, 800 / 2) << heading << "°: what is behind is left out";
    }
}

TEST_F(Scenery, ChooseTheFormOfEveryPieceByTheDistanceToTheWhole) {
    Place(std::make_shared<Mesh>(RingData(400), std::make_shared<Mesh>(RingData(40))));
    EXPECT_LE(Seen({0, 5, 90}, 0, 20).second, 400) << "near the wall, the pieces far across the ring are fine too";
    // The eye is 10 m from the wall behind it, within the 20 m of detail, but the wall it looks at
    // is 190 m away. Judged by their own distance those pieces would be coarse, and the whole
    // coarse ring has only 40 * 2 = 80 triangles, so a greater count proves that fine ones were
    // drawn.
    EXPECT_GT(Seen({0, 5, 90}, 180, 20).second, 80) << "more than the whole coarse form";
    EXPECT_EQ(Seen({0, 50, -2000}, 0, 20).second, 80) << "from afar, all are coarse";
}

TEST_F(Scenery, SplitACellWhereDetailReachesOnlyAFewMetres) {
    // Twelve crates a metre apart in one cell.
    const auto crate = Crate();
    for (int index = 0; index < 12; ++index) Place(crate, {0.5f + static_cast<float>(index), 0, 0.5f});

    struct Case {
        Vec3 from;
        float detail;
        std::pair<int, int> seen;  ///< Draws and triangles.
        const char* why;
    };
    // The cases run in this order on the same batches, so the last one finds the cell drawn whole
    // by the one before. The first count is eight fine crates of four triangles and four coarse
    // ones of two, 40 in all.
    for (const auto& [from, detail, seen, why] : {
             Case{{-1, 0.1f, 0.6f}, 2, {3, 8 * 4 + 4 * 2}, "only the crates of the two nearer squares are fine"},
             Case{{-100, 0.1f, 0.6f}, 2, {1, 12 * 2}, "a far cell is drawn coarse and whole"},
             Case{{-1, 0.1f, 0.6f}, 30, {1, 12 * 4}, "where detail reaches further, the cell is drawn fine and whole"},
             Case{{-1, 0.1f, 0.6f}, 2, {3, 8 * 4 + 4 * 2}, "and it is split again when detail reaches less"},
         }) {
        EXPECT_EQ(Seen(from, 90, detail), seen) << why;
    }
}

TEST_F(Scenery, MergeAFormOnlyWhenAViewFirstDrawsIt) {
    // Crates in a near cell and in one 100 m away.
    const auto crate = Crate();
    for (const float x : {0.5f, 1.5f, 100.5f, 101.5f}) Place(crate, {x, 0, 0.5f});
    batches.SetDetailDistance(20);
    batches.Update();
    EXPECT_EQ(batches.MergedForms(), 0) << "nothing is merged before a view draws it";

    struct Case {
        Vec3 from;
        float heading;
        std::pair<int, int> seen;  ///< Draws and triangles.
        int merged;
        const char* why;
    };
    // The merged count is a running total over the cases. The second view adds two forms, the
    // third adds only the near cell's coarse one because the far cell's is there already, and the
    // fourth finds both of its forms ready.
    for (const auto& [from, heading, seen, merged, why] : {
             Case{{-1, 0.1f, 0.6f}, 270, {0, 0}, 0, "what the view turns away from stays unmerged"},
             Case{{-1, 0.1f, 0.6f}, 90, {2, 2 * 4 + 2 * 2}, 2, "the near cell fine and the far one coarse"},
             Case{{-500, 0.1f, 0.6f}, 90, {2, 2 * 2 + 2 * 2}, 3, "from afar the near cell's coarse form joins them"},
             Case{{-1, 0.1f, 0.6f}, 90, {2, 2 * 4 + 2 * 2}, 3, "a form once merged is drawn again as it is"},
         }) {
        // The view has to come before the count, since it is what merges the forms.
        EXPECT_EQ(Seen(from, heading, 20), seen) << why;
        EXPECT_EQ(batches.MergedForms(), merged) << why;
    }
}

TEST_F(Scenery, GiveTheShadowPassTheShapeAloneOfWhatNoCameraHasDrawn) {
    // A coloured wall and a crate mirrored, whose triangles turn the other way round when merged.
    MeshData wall = RingData(4);
    // Dividing by the radius shrinks the ring to a wall 1 m in radius and 0.1 m high, which comes
    // out in one draw with the crates.
    for (Vec3& corner : wall.positions) corner /= kRadius;
    Place(std::make_shared<Mesh>(std::move(wall)), {0.5f, 0, 0.5f});
    Place(Crate(), {2.5f, 0, 0.5f});
    const Handle<MeshRenderer> mirrored = Make(R"({"components": {"MeshRenderer": {}}})").GetComponent<MeshRenderer>();
    mirrored->Owner().SetPosition({4.5f, 0, 0.5f});
    // Place sets no scale, so this renderer is made by hand, and it is mirrored before it is
    // offered.
    mirrored->Owner().SetLocalScale({-1, 1, 1});
    mirrored->mesh = Crate();
    batches.Offer(*mirrored);

    const std::vector<const Mesh*> shapes = Drawn({-3, 0.1f, 0.6f}, 90, true);
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_TRUE(shapes[0]->Data().colors.empty()) << "the sun's map reads the corners alone";
    EXPECT_EQ(batches.MergedForms(), 0) << "no form is merged for a camera before one draws it";
    // The shape is let go of once the whole form is merged.
    const MeshData shape = shapes[0]->Data();

    const std::vector<const Mesh*> forms = Drawn({-3, 0.1f, 0.6f}, 90, false);
    ASSERT_EQ(forms.size(), 1U);
    EXPECT_FALSE(forms[0]->Data().colors.empty());
    EXPECT_EQ(forms[0]->Data().positions, shape.positions) << "the shape casts the very same shadow";
    EXPECT_EQ(forms[0]->Data().indices, shape.indices);
    // The lists hold pointers, so equality means the very same mesh and not merely one with equal
    // contents.
    EXPECT_EQ(Drawn({-3, 0.1f, 0.6f}, 90, true), forms) << "once a camera has drawn it, both passes share the whole form";
}

TEST_F(Scenery, MergeLaterFormsFromMeshesThatLetGoOfTheirCopiesBetweenMerges) {
    // Crates that can build their copies again, in a near cell and in one 100 m away.
    const auto crate = Crate();
    int builds = 0;
    // The builder captures its own copy of the data now, while the mesh still has it. Only the
    // fine mesh gets a builder, so the count leaves out the coarse form.
    crate->BuildCopyWith([&, fine = crate->Data()] { return ++builds, fine; });
    for (const float x : {0.5f, 1.5f, 100.5f, 101.5f}) Place(crate, {x, 0, 0.5f});
    EXPECT_EQ(Seen({-1, 0.1f, 0.6f}, 270, 20), std::pair(0, 0));
    EXPECT_EQ(builds, 0) << "the cells were merged from the copy that the mesh came with";
    EXPECT_EQ(Seen({-1, 0.1f, 0.6f}, 90, 20), std::pair(2, 2 * 4 + 2 * 2)) << "forms merged later are whole";
    EXPECT_EQ(builds, 1) << "the copy was let go after the merge, and built again for the forms";
    EXPECT_EQ(Seen({-1, 0.1f, 0.6f}, 90, 20), std::pair(2, 2 * 4 + 2 * 2)) << "and drawn again with no copy";
    EXPECT_EQ(builds, 1);
}

TEST_F(Scenery, KeepAThingOfFewTrianglesWhole) {
    Place(std::make_shared<Mesh>(RingData(100)));
    // The eye is in the middle with part of the ring behind it, yet all 100 * 2 triangles come in
    // one draw, unlike the ring of 400 quads.
    EXPECT_EQ(Seen({0, 5, 0}, 0), std::pair(1, 200)) << "200 triangles are not worth more draws";
}

TEST_F(Scenery, KeepAPieceThatIsNotYetDrawnAtTheSizeOfWhatItHolds) {
    // A sector behind every view may wait long for its first draw, holding its copy all the while.
    Place(std::make_shared<Mesh>(RingData(400), std::make_shared<Mesh>(RingData(40))));
    for (int index = 0; index < 12; ++index)
        Place(std::make_shared<Mesh>(RingData(3)), {0.5f + static_cast<float>(index), 0, 0.5f});
    for (const float detail : {2.f, 1000.f}) {
        batches.SetDetailDistance(detail);
        batches.Update();
        DrawList list;
        list.Begin(Viewpoint({0, 50, -2000}, Euler(0, 0, 0), glm::perspectiveLH_NO(60 * kDegToRad, 16.f / 9, 0.1f, 3000.f)),
                   detail);
        batches.Submit(list, false);
        // Without this, a view that listed nothing would pass the checks below unnoticed.
        ASSERT_GT(list.Sorted().size(), 1U);
        for (const DrawList::Item& item : list.Sorted()) {
            const MeshData& data = item.mesh->Data();
            // A vector that grows by appending usually keeps spare capacity, which a waiting piece
            // would hold for as long as its copy.
            EXPECT_EQ(data.positions.capacity(), data.positions.size()) << detail;
            EXPECT_EQ(data.colors.capacity(), data.colors.size()) << detail;
            EXPECT_EQ(data.indices.capacity(), data.indices.size()) << detail;
        }
    }
}

}  // namespace
}  // namespace Engine
