/*
 * Checks the outline drawn around a model, from the smoothed normals stored in its mesh to the
 * style that supplies the two materials and the controller that picks a style by side. An outline
 * is judged by the draw calls it adds, two for each renderer outlined, against a count taken
 * without it. Styles are loaded by name and shared, so the tests compare them by pointer, and a
 * change to one is seen by all who use it.
 */
#include "game/effects/outline/outline.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

struct Outlines : Testing::SoldierTest {
    // Loading the same name again must give the same object, or the pointer comparisons in the
    // tests below would fail.
    static std::shared_ptr<OutlinerSO> Style(const std::string& name) {
        return Resources::Current().Load<OutlinerSO>("Outliner/" + name);
    }
    // Draws one frame and counts it. A test calls this once and drops the result before it
    // measures, as the first frame's count differs.
    static int DrawCalls() {
        RenderSystem& render = System<RenderSystem>();
        render.Draw();
        return render.Stats().drawCalls;
    }
};

TEST_F(Outlines, SharedPositionsShareOneNormalAndEachMeshIsPreparedOnce) {
    const auto cube = std::make_shared<Mesh>(MeshData{});
    MeshData& data = cube->Edit();
    // Two faces meeting at an edge: the edge's vertices are doubled, with the normals of their faces.
    data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}};
    data.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {0, 1, 0}};
    // Vertices 0 and 3 share a place, as do 1 and 4, so each pair gets the normalised sum of (0,
    // 0, -1) and (-1, 0, 0), about (-0.71, 0, -0.71). A vertex that stands alone keeps its normal
    // unchanged.
    const std::vector<Vec3> smoothed = Outline::SmoothNormals(*cube);
    const Vec3 edge = Normalized(Vec3(-1, 0, -1));
    for (const int i : {0, 1, 3, 4}) EXPECT_LT(Distance(smoothed[i], edge), 1e-5f) << i;
    EXPECT_EQ(smoothed[2], Vec3(0, 0, -1));
    EXPECT_EQ(smoothed[6], Vec3(0, 1, 0));

    SceneObject& first = Build(R"({"components": {"MeshRenderer": {}, "Outline": {"outliner": "Outliner/Ally"}}})", {0, 1, 5});
    // The mesh is exchanged while the object is off, because the outline prepares its mesh on
    // being switched on; this way it meets the cube and not the empty renderer it was built with.
    first.SetActive(false);
    first.GetComponent<MeshRenderer>()->mesh = cube;
    first.SetActive(true);
    // The fourth texture set holds the smoothed normals, one entry for each of the seven vertices.
    EXPECT_EQ(cube->Data().uvs[3].size(), 7U);
    // A value that no normal could have marks the stored set, so a second preparation would show
    // by overwriting it.
    cube->Edit().uvs[3][0] = Vec4(9);
    SceneObject& second = Build(R"({"components": {"MeshRenderer": {}, "Outline": {"outliner": "Outliner/Ally"}}})", {0, 1, 5});
    second.SetActive(false);
    second.GetComponent<MeshRenderer>()->mesh = cube;
    second.SetActive(true);
    EXPECT_EQ(cube->Data().uvs[3][0], Vec4(9)) << "the second outline uses what the first wrote";
}

TEST_F(Outlines, AStyleSetsItsPassesDepthTestsAndNeedsBothMaterials) {
    const auto style = Style("Ally");
    struct Case {
        OutlineMode mode;
        float mask, fill;
    };
    // Each mode is given by the depth test of its two passes. As the checks after the loop show, 5
    // in the fill pass goes with Greater and 8 with Always.
    for (const auto& [mode, mask, fill] :
         {Case{OutlineMode::OutlineAll, 8, 8}, Case{OutlineMode::OutlineVisible, 8, 4}, Case{OutlineMode::OutlineHidden, 8, 5},
          Case{OutlineMode::OutlineAndSilhouette, 4, 8}, Case{OutlineMode::SilhouetteOnly, 4, 5}}) {
        style->SetOutlineMode(mode);
        EXPECT_EQ(style->maskMaterial()->GetFloat("_ZTest"), mask) << EnumName(mode);
        EXPECT_EQ(style->fillMaterial()->GetFloat("_ZTest"), fill) << EnumName(mode);
    }
    // The last mode of the loop is still set here. The material's render state must follow the
    // number written to the property, since the two are separate values.
    EXPECT_EQ(style->fillMaterial()->state.depthTest, Comparison::Greater);
    // The style's own mode is untouched by the loop, because setting a mode only writes to the
    // materials. Applying it again brings back Always and leaves the shared style as it was for
    // whoever loads it next.
    style->SetOutlineMode(style->outlineMode());
    EXPECT_EQ(style->fillMaterial()->state.depthTest, Comparison::Always);

    // The fill material is left out. The style is still created, with its default width and
    // colour, but reports itself as not valid.
    const Json source = *Json::Parse(R"({"type": "OutlinerSO", "maskMaterial": "Materials/OutlineMask"})");
    const auto half =
        Field(source, {World::Current().GetResources(), [] { return "test"; }, {}}).As<std::shared_ptr<OutlinerSO>>();
    ASSERT_NE(half, nullptr);
    EXPECT_FALSE(half->isValid());
    EXPECT_EQ(half->outlineWidth(), 5);
    EXPECT_EQ(half->outlineColor(), Color(1, 0, 0, 1));
}

TEST_F(Outlines, AnOutlineAddsTwoDrawsOnlyWithAWholeStyleAndItsLayerIsClamped) {
    SceneObject& box = Build(R"({"components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}, "Outline": {}}})", {0, 1, 5});
    auto& outline = *box.GetComponent<Outline>();
    DrawCalls();  // The first picture merges the scenery.
    const int bare = DrawCalls();
    // One draw is for the mask pass and one for the fill pass.
    outline.SetOutliner(Style("Enemy"));
    EXPECT_EQ(DrawCalls(), bare + 2);
    // A style without materials is accepted but adds no draws, just as if none were set.
    outline.SetOutliner(std::make_shared<OutlinerSO>());
    EXPECT_EQ(DrawCalls(), bare);
    outline.SetOutliner(Style("Enemy"));
    outline.SetShown(false);
    EXPECT_EQ(DrawCalls(), bare);

    // Layers run from 0 to 31, and a number outside that range goes to the nearer end.
    outline.SetLayer(40);
    EXPECT_EQ(outline.Layer(), 31);
    outline.SetLayer(-3);
    EXPECT_EQ(outline.Layer(), 0);
}

TEST_F(Outlines, OfALevelOfDetailGroupOnlyTheFinestLevelInSightIsOutlined) {
    SceneObject& model = Build(R"({"components": {"LodGroup": {"levels": [
        {"screenHeight": 0.5, "renderers": ["Fine"]}, {"screenHeight": 0, "renderers": ["Rough"]}]}},
      "children": [
        {"name": "Fine", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}, "Outline": {}}},
        {"name": "Rough", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}, "Outline": {}}},
        {"name": "Loose", "position": [1.5, 0, 0], "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}, "Outline": {}}}]})",
                               {0, 1, 5});
    Outline& fine = *model.Find("Fine")->GetComponent<Outline>();
    Outline& rough = *model.Find("Rough")->GetComponent<Outline>();
    Outline& loose = *model.Find("Loose")->GetComponent<Outline>();
    // The index is the place of the level that lists the renderer, counted from the finest.
    EXPECT_EQ(fine.CurrentLodIndex(), 0);
    EXPECT_EQ(rough.CurrentLodIndex(), 1);
    EXPECT_EQ(loose.CurrentLodIndex(), -1) << "in no level, so outlined whenever it is seen";

    DrawCalls();  // The first picture merges the scenery.
    // The draws that the outlines add: two for each outlined renderer.
    const auto outlined = [&] {
        for (Outline* outline : {&fine, &rough, &loose}) outline->SetOutliner(nullptr);
        const int bare = DrawCalls();
        for (Outline* outline : {&fine, &rough, &loose}) outline->SetOutliner(Style("Enemy"));
        return DrawCalls() - bare;
    };
    EXPECT_EQ(outlined(), 4) << "both levels are shown, so only the fine one and the loose box are outlined";
    // Only the renderer is disabled, and that is enough for its level to stop counting as in
    // sight.
    model.Find("Fine")->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(outlined(), 4) << "the rough level is now the finest in sight";
    model.Find("Rough")->SetActive(false);
    // With both levels gone only the loose box is left, which depends on no level.
    EXPECT_EQ(outlined(), 2);
}

TEST_F(Outlines, AControllerOutlinesTheNamedRenderersInTheStyleOfTheirSide) {
    SceneObject& model =
        Build(R"({"components": {"OutlineController": {"allyOutliner": "Outliner/Ally", "enemyOutliner": "Outliner/Enemy"}},
        "children": [{"name": "hull_body", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}},
                     {"name": "wheel", "components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}}]})",
              {0, 1, 5});
    auto& controller = *model.GetComponent<OutlineController>();
    // Adds an outline to the renderer whose name the controller looks for and leaves the wheel
    // alone. The new outline has no style yet, so it shows nothing until a side is chosen.
    controller.AssignOutlines();
    ASSERT_EQ(controller.OutlineRenderers().size(), 1U);
    const Outline& outline = *controller.OutlineRenderers()[0];
    EXPECT_EQ(outline.Owner().Name(), "hull_body");
    EXPECT_EQ(model.Find("wheel")->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(outline.Outliner(), nullptr);
    // Changing the side only exchanges the style on the outline already there, so the reference
    // taken above stays good.
    controller.SetOutline(OutlineController::Mode::Enemy);
    EXPECT_EQ(outline.Outliner(), Style("Enemy"));
    controller.SetOutline(OutlineController::Mode::None);
    EXPECT_EQ(outline.Outliner(), nullptr);
}

TEST_F(Outlines, AnOutlinerIsReadiedSwitchedOffOnAnEnabledRendererOnly) {
    SceneObject& shown = Build(R"({"components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}})", {0, 1, 5});
    SceneObject& hidden = Build(R"({"components": {"MeshRenderer": {"mesh": {"box": [1, 1, 1]}}}})", {2, 1, 5});
    // Disabled before the outliner is added, since that is the moment when the renderer's state is
    // looked at.
    hidden.GetComponent<MeshRenderer>()->SetEnabled(false);
    DrawCalls();
    const int plain = DrawCalls();
    ExtensionMethods::AddOutliner(*shown.GetComponent<MeshRenderer>(), Style("Ally"));
    ExtensionMethods::AddOutliner(*hidden.GetComponent<MeshRenderer>(), Style("Ally"));
    EXPECT_EQ(hidden.GetComponent<Outline>(), nullptr);
    auto& outline = *shown.GetComponent<Outline>();
    EXPECT_EQ(outline.Outliner(), Style("Ally"));
    // Preparation is asked for although the component is left disabled, so the style and the
    // precompute flag are in place before it is first shown.
    EXPECT_TRUE(outline.PrecomputeOutline());
    EXPECT_FALSE(outline.IsEnabled());
    EXPECT_EQ(DrawCalls(), plain) << "it draws nothing until it is shown";
    ExtensionMethods::AddOutliner(*shown.GetComponent<MeshRenderer>(), Style("Enemy"));
    EXPECT_EQ(shown.GetComponents<Outline>().size(), 1U) << "the renderer's own outline is taken again";
    EXPECT_EQ(outline.Outliner(), Style("Enemy"));
    // Showing it is enough to bring the two draws: the caller need not enable the component
    // separately.
    outline.SetShown(true);
    EXPECT_EQ(DrawCalls(), plain + 2);
}

}  // namespace
}  // namespace Orv
