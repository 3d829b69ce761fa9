/*
 * Checks two helpers of a level-of-detail group: one hands the finest level's lightmap settings on
 * to a coarser level, the other sets the group's size and reference point. Both act on one model
 * built from JSON in the fixture's constructor. The light is already handed over once the model is
 * built, while the override needs a frame to run first.
 */
#include <gtest/gtest.h>

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "game/effects/lod/lightmapped_lod.h"
#include "game/effects/lod/lod_group_override.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// A model of three levels, whose finest renderers carry baked light, and whose coarser ones take it where they are marked.
struct Lod : Testing::WorldTest {
    // The classes are registered before the model is made, because its JSON refers to them by
    // name.
    Lod() {
        RegisterRender(world);
        Classes().Add<LightmappedLOD>();
        Classes().Add<LODGroupOverride>();
        model = &Make(kModel);
    }

    // Gives a reference into the live renderer, not a snapshot. The name must exist in the model,
    // as the lookup is not checked.
    const LightmapSettings& LightOf(std::string_view name) const {
        return model->Find(name)->GetComponent<MeshRenderer>()->lightmap;
    }

    // C1 is marked and listed in both coarser levels, second in each; Loose is marked but in no
    // level. A0 and A1 are the only sources, so a third place has nothing to draw from.
    static constexpr std::string_view kModel = R"({"components": {
            "LodGroup": {"levels": [
                {"screenHeight": 0.3, "renderers": ["A0", "A1"]},
                {"screenHeight": 0.1, "renderers": ["B0", "C1"]},
                {"screenHeight": 0.01, "renderers": ["C0", "C1", "C2"]}]},
            "LODGroupOverride": {"lodSize": 3, "localReference": [0, 1, 0]}},
        "children": [
            {"name": "A0", "components": {"MeshRenderer": {"lightmap": {"lightProbeUsage": "Off", "index": 3,
                "scaleOffset": [0.5, 0.5, 0, 0.5], "realtimeIndex": 1, "realtimeScaleOffset": [0.25, 0.25, 0.75, 0]}}}},
            {"name": "A1", "components": {"MeshRenderer": {"lightmap": {"index": 4}}}},
            {"name": "B0", "components": {"MeshRenderer": {}}},
            {"name": "C0", "components": {"MeshRenderer": {}}},
            {"name": "C1", "components": {"MeshRenderer": {}, "LightmappedLOD": {}}},
            {"name": "C2", "components": {"MeshRenderer": {}}},
            {"name": "Loose", "components": {"MeshRenderer": {}, "LightmappedLOD": {}}}]})";

    SceneObject* model = nullptr;
};

TEST_F(Lod, ACoarseLevelTakesTheFinestLevelsBakedLightPlaceByPlace) {
    // C0 carries no mark itself: the mark on C1 selects the whole level, and C0 stands first in
    // it, so it takes every setting of A0.
    const LightmapSettings& first = LightOf("C0");
    EXPECT_EQ(first.lightProbeUsage, LightProbeUsage::Off);
    EXPECT_EQ(first.index, 3);
    EXPECT_EQ(first.scaleOffset, Vec4(0.5f, 0.5f, 0, 0.5f));
    EXPECT_EQ(first.realtimeIndex, 1);
    EXPECT_EQ(first.realtimeScaleOffset, Vec4(0.25f, 0.25f, 0.75f, 0));
    EXPECT_EQ(LightOf("C1").index, 4) << "the last level that lists the marked renderer is the one that is filled";
    EXPECT_EQ(LightOf("C2").index, -1) << "the finest level has nothing at the third place";
    // B0 shares a level with the marked C1, yet keeps the -1 of a renderer that was given no
    // index, since C1 counts for the later level.
    EXPECT_EQ(LightOf("B0").index, -1) << "a level without a marked renderer is left alone";
    EXPECT_EQ(LightOf("Loose").index, -1);
}

TEST_F(Lod, TheOverrideGivesTheGroupItsSizeAndReferencePointWhenItStarts) {
    RunFrames(1);
    const LodGroup& group = *model->GetComponent<LodGroup>();
    EXPECT_EQ(group.Size(), 3);
    EXPECT_EQ(group.LocalReferencePoint(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace Orv
