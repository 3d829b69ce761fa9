#include "game/effects/render/foliage.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

struct Plants : Testing::SoldierTest {
    // Returns the pointer by value, so a test that keeps the result also keeps that mesh alive
    // after the plants have let go of it.
    static std::shared_ptr<Mesh> Shown(SceneObject& plant) { return plant.GetComponent<MeshRenderer>()->mesh; }
};

TEST(TextureDilation, EachPassGrowsTheOpaquePartByOnePixelInTheWeightedColour) {
    // From the centre at 4 there are four pixels to each side, so three passes end one pixel short
    // of the border and a clear rim remains to be checked.
    Bitmap pixels(9, 9);
    pixels.Set(4, 4, Color(1, 0, 0, 1));
    TextureDilation::Dilate(pixels);
    // A diagonal neighbour is filled by the first pass, so a pass looks at all eight neighbours.
    EXPECT_EQ(pixels.Get(3, 3), Color(1, 0, 0, 1));
    // Two pixels away must still be clear: a pass that read its own fresh writes would run on
    // across the row.
    EXPECT_EQ(pixels.Get(2, 4).a, 0);
    // With the first pass this makes three, so the opaque part is the 7 by 7 square of pixels
    // whose larger offset from the centre is at most 3.
    TextureDilation::Dilate(pixels);
    TextureDilation::Dilate(pixels);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(pixels.Get(x, y).a, std::max(std::abs(x - 4), std::abs(y - 4)) <= 3 ? 1 : 0) << x << y;
    }

    // The clear middle pixel lies between opaque red and half-opaque blue. Weighted by alpha, red
    // gives 1 / 1.5 = 2/3 and blue 0.5 / 1.5 = 1/3, while the result's own alpha becomes 1 and not
    // an average.
    Bitmap mixed(3, 1);
    mixed.Set(0, 0, Color(1, 0, 0, 1));
    mixed.Set(2, 0, Color(0, 0, 1, 0.5f));
    TextureDilation::Dilate(mixed);
    const Color middle = mixed.Get(1, 0);
    EXPECT_NEAR(middle.r, 2.0f / 3, 0.01f);
    EXPECT_NEAR(middle.b, 1.0f / 3, 0.01f);
    EXPECT_EQ(middle.a, 1);
}

TEST_F(Plants, PlantsShareOneCopyUntilTheLastOfThemIsSwitchedOff) {
    // A mesh that no plant of the map shows.
    constexpr auto kPine = R"({"components": {"MeshRenderer": {"mesh": "Models/Props/FarPine"}, "Foliage": {}}})";
    SceneObject& first = Build(kPine, {0, 0, 5});
    SceneObject& second = Build(kPine, {2, 0, 5});
    // Loading by the same name yields the mesh that the plants started with, which the checks
    // below rely on when they compare pointers.
    const auto source = Resources::Current().Load<Mesh>("Models/Props/FarPine");
    const auto copy = Shown(first);
    EXPECT_NE(copy, source);
    EXPECT_EQ(Shown(second), copy);
    EXPECT_EQ(copy->AssetName(), "FarPine_Modified");
    EXPECT_TRUE(copy->Data().uvs[1].empty());
    // The sway reads how freely each vertex bends from the first set: the trunk gives less than the boughs.
    const auto& bends = copy->Data().uvs[0];
    ASSERT_EQ(bends.size(), source->Data().positions.size());
    const auto bend = [](const Vec4& uv) { return uv.w; };
    EXPECT_EQ(std::ranges::min(bends, {}, bend).w, 0.2f);
    EXPECT_EQ(std::ranges::max(bends, {}, bend).w, 1.0f);
    EXPECT_EQ(&copy->Coarse() == copy.get(), &source->Coarse() == source.get()) << "the copy keeps its far version";

    first.SetActive(false);
    EXPECT_EQ(Shown(first), source);
    EXPECT_EQ(Shown(second), copy);
    EXPECT_EQ(copy->Data().positions.size(), source->Data().positions.size()) << "the other plant still shows it";
    // A plant built while the copy is still in use joins it, so two plants now have to go before
    // the copy may be released.
    SceneObject& third = Build(kPine, {4, 0, 5});
    EXPECT_EQ(Shown(third), copy);
    second.SetActive(false);
    third.SetActive(false);
    // The copy is emptied explicitly when its last plant goes. The test's own pointer keeps the
    // object itself alive, which is why its data can still be looked at here.
    EXPECT_TRUE(copy->Data().positions.empty());
    EXPECT_EQ(Foliage::StoredCopy(source.get()), nullptr);
    first.SetActive(true);
    // The old copy is still held by the test, so its address cannot be used again and a different
    // pointer proves that a new copy was made.
    EXPECT_NE(Shown(first), copy);
    EXPECT_NE(Shown(first), source);
}

TEST(Foliage, BendDataGoesIntoTheColours) {
    // The second vertex lies below the origin, at y = -1. The modified copy keeps that as -1 in
    // blue, while the bend factor further down stops at 0.
    MeshData data;
    data.positions = {{0, 2, 0}, {3, -1, 4}};
    data.colors = {Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.5f, 1)};
    data.uvs[2] = {Vec4(0.7f, 0, 0, 0), Vec4(0.2f, 0, 0, 0)};
    data.uvs[1] = {Vec4(1), Vec4(1)};
    Mesh plant(data);
    const auto copy = Foliage::ModifiedMesh(plant);
    EXPECT_NEAR(copy->Data().colors[0].g, 0.7f, 1e-5f);
    EXPECT_EQ(copy->Data().colors[1].b, -1);
    EXPECT_TRUE(copy->Data().uvs[1].empty() && copy->Data().uvs[2].empty());

    Foliage::CalculateBendFactor(plant);
    EXPECT_NEAR(plant.Data().colors[0].b, 0.4f, 1e-5f);
    EXPECT_EQ(plant.Data().colors[1].b, 0);
    // Alpha holds the vertex's distance from the origin, unclamped: 3, -1 and 4 give the root of 9
    // + 1 + 16.
    EXPECT_NEAR(plant.Data().colors[1].a, std::sqrt(26.0f), 1e-4f);
}

TEST_F(Plants, FakeShadowsDrawTheirLayersOnlyWithoutAShadowMap) {
    Build(R"({"layer": "Foliage", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}})", {0, 1, 5});
    // A plant that casts no shadow has no stand-in either.
    Build(R"({"layer": "Foliage", "components": {"MeshRenderer": {"shadows": "Off", "mesh": {"box": [1, 1, 1]}}}})", {1, 1, 5});
    // Without a layer mask this one has no plants to draw. It is on during the first two
    // measurements, and the masked one takes its place for the last two.
    SceneObject& none = Build(R"({"components": {"FakeShadows": {"shadowsMaskMaterial": "Materials/FakeShadow"}}})", {});
    SceneObject& trees = Build(R"({"active": false, "components": {"FakeShadows": {
        "shadowsMaskMaterial": "Materials/FakeShadow", "layerMask": ["Foliage"]}}})",
                               {});
    RenderSystem& render = System<RenderSystem>();
    // Only the second frame is counted, so that work done once in the first does not blur the
    // comparison.
    const auto drawCalls = [&](bool isShadowed) {
        render.quality.shadows = isShadowed;
        render.Draw();
        render.Draw();
        return render.Stats().drawCalls;
    };
    const int bare = drawCalls(false);
    const int shadowed = drawCalls(true);
    none.SetActive(false);
    trees.SetActive(true);
    // Exactly one call more: the casting plant is drawn, the one with its shadows off is not.
    EXPECT_EQ(drawCalls(false), bare + 1);
    EXPECT_EQ(drawCalls(true), shadowed);
}

TEST_F(Plants, AShadowBeyondTheDetailDistanceIsDrawnFromTheCoarseForm) {
    const auto pine = Resources::Current().Load<Mesh>("Models/Props/FarPine");
    const int coarse = pine->Coarse().Data().TriangleCount();
    ASSERT_LT(coarse, pine->Data().TriangleCount()) << "its recipe asks fewer sides of the far form";
    Build(R"({"layer": "Foliage", "components": {"MeshRenderer": {"mesh": "Models/Props/FarPine"}}})", {0, 0, 12});
    SceneObject& shadows = Build(R"({"active": false, "components": {"FakeShadows": {
        "shadowsMaskMaterial": "Materials/FakeShadow", "layerMask": ["Foliage"]}}})",
                                 {});
    RenderSystem& render = System<RenderSystem>();
    // The level is chosen before shadows are switched off, so the explicit switch has the last
    // word.
    render.quality.SetLevel(0);
    render.quality.shadows = false;
    const auto drawn = [&] {
        render.Draw();
        render.Draw();
        return std::pair{render.Stats().drawCalls, render.Stats().triangles};
    };
    const auto [plainCalls, plainTriangles] = drawn();
    shadows.SetActive(true);
    const auto [calls, triangles] = drawn();
    // Without a growing call count the next check would pass as 0 == 0 and prove nothing.
    ASSERT_GT(calls, plainCalls);
    EXPECT_EQ(triangles - plainTriangles, (calls - plainCalls) * coarse);  // Once for each camera that sees it.
}

}  // namespace
}  // namespace Orv
