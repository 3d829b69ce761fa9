/*
 * Checks how a flat mesh is laid onto the colliders beneath it, vertex by vertex, and how a group
 * of levels is measured from the laid shapes. The projector keeps the shared mesh as its flat
 * source and puts a deformed one on the renderer, going back to the source when it is switched off
 * or cannot find its weights. Small scenes with known heights give the expected positions, and the
 * last test looks at the tracks that the loaded map already holds.
 */
#include "game/effects/render/mesh_projector.h"

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

struct Projectors : Testing::SoldierTest {
    // Runs the projection at once, so that a test can read the result without waiting for a frame.
    // The strip must carry a projector.
    static const MeshProjector& Lay(SceneObject& strip) {
        auto& projector = *strip.GetComponent<MeshProjector>();
        projector.DeformMesh();
        return projector;
    }
};

TEST_F(Projectors, AStripFollowsTheStepBelowItAndSkipsWhatItIgnores) {
    // The strip lies at 0.2. Its rear distance starts the search 2 m higher, at 2.2, above both
    // the step's top at 1 and the crate's top at 2, so the crate would be hit if it were not
    // ignored. The far distance of 1 reaches down to -0.8, past the ground at 0.
    SceneObject& place = Build(R"({"children": [
        {"name": "Step", "position": [0, 0.5, 6], "components": {"BoxCollider": {"size": [4, 1, 2]}}},
        {"name": "Crate", "position": [0, 1.5, 6.5], "components": {"BoxCollider": {"size": [1, 1, 1]}}},
        {"name": "Strip", "position": [0, 0.2, 6], "components": {
          "MeshRenderer": {"mesh": {"plane": [0.5, 8], "cells": [1, 16]}},
          "MeshProjector": {"projectionRearDistance": 2, "projectionFarDistance": 1, "offset": 0.02, "ignoredColliders": ["Crate"]}}}]})",
                               {0, 0, 0});
    const MeshProjector& projector = Lay(*place.Find("Strip"));
    ASSERT_FALSE(projector.influenceMapIssue());
    const MeshData& laid = projector.deformedMesh()->Data();
    const MeshData& flat = projector.sharedMesh()->Data();
    for (size_t i = 0; i < laid.positions.size(); ++i) {
        // Sixteen cells over 8 m put a row of vertices every half metre, so some stand exactly on
        // the step's edges at -1 and 1. The small margin counts them as on top.
        const float z = flat.positions[i].z;
        const float top = std::abs(z) <= 1.001f ? 1.0f : 0.0f;  // The step's top, over its two metres, edges included.)
        // Positions are local to the strip, so its own height is taken off: 1 - 0.2 + 0.02 = 0.82
        // over the step and -0.18 beside it.
        EXPECT_NEAR(laid.positions[i].y, top - 0.2f + 0.02f, 1e-3f) << z;
        EXPECT_NEAR(laid.normals[i].y, 1, 1e-3f);
    }
    EXPECT_EQ(place.Find("Strip")->GetComponent<MeshRenderer>()->mesh, projector.deformedMesh());
    place.Find("Strip")->SetActive(false);
    EXPECT_EQ(place.Find("Strip")->GetComponent<MeshRenderer>()->mesh, projector.sharedMesh());
}

TEST_F(Projectors, WeightsComeFromTheirSourceAndAMissingSourceLeavesTheMeshFlat) {
    SceneObject& place = Build(R"({"children": [
        {"name": "Floor", "position": [0, -0.5, 6], "components": {"BoxCollider": {"size": [4, 1, 4]}}},
        {"name": "Strip", "position": [0, 0.5, 6], "components": {
          "MeshRenderer": {"mesh": {"plane": [1, 1]}},
          "MeshProjector": {"influenceMap": "Color", "projectionRearDistance": 0.2, "projectionFarDistance": 1}}}]})",
                               {0, 0, 0});
    SceneObject& strip = *place.Find("Strip");
    auto& projector = *strip.GetComponent<MeshProjector>();
    // This edits the flat source itself, from which each projection reads anew. Without colours
    // the projector has no weights, so it reports the issue and leaves the source on the renderer.
    MeshData& data = projector.sharedMesh()->Edit();
    data.colors.clear();
    projector.DeformMesh();
    EXPECT_TRUE(projector.influenceMapIssue());
    EXPECT_EQ(strip.GetComponent<MeshRenderer>()->mesh, projector.sharedMesh());

    // Green 0.75 leaves a quarter of the way: the weight is the complement unless inverted.
    data.colors.assign(data.positions.size(), Color(0, 0.75f, 0, 1));
    // Projecting again with the colours in place must also clear the issue reported before.
    projector.DeformMesh();
    EXPECT_FALSE(projector.influenceMapIssue());
    // The floor is 0.5 below the strip and the default offset is 0.01. The weight of 0.25 scales
    // both: 0.25 * (-0.5 + 0.01) = -0.1225.
    for (const Vec3& laid : projector.deformedMesh()->Data().positions) EXPECT_NEAR(laid.y, -0.25f * 0.5f + 0.0025f, 1e-3f);
}

TEST_F(Projectors, AGroupFitsItsLevelsAndItselfToTheLaidShapesOnceEach) {
    SceneObject& place = Build(R"({"children": [
        {"name": "Step", "position": [0, 0.5, 6], "components": {"BoxCollider": {"size": [4, 1, 2]}}},
        {"name": "Tracks", "position": [0, 0, 6], "components": {
          "LodGroup": {"levels": [{"screenHeight": 0.5, "renderers": ["Near", "Middle"]},
                                  {"screenHeight": 0.1, "renderers": ["Middle", "Plain"]}, {"screenHeight": 0, "renderers": ["Far"]}]},
          "MeshProjectorLODGroup": {}},
         "children": [
          {"name": "Near", "position": [0, 1.5, 0], "components": {
            "MeshRenderer": {"mesh": {"plane": [0.5, 1.5], "cells": [1, 4]}}, "MeshProjector": {"projectionRearDistance": 2}}},
          {"name": "Middle", "position": [0, 1.5, 0], "components": {
            "MeshRenderer": {"mesh": {"plane": [0.5, 1.5], "cells": [1, 2]}}, "MeshProjector": {"projectionRearDistance": 2}}},
          {"name": "Plain", "position": [0, 1.5, 0], "components": {"MeshRenderer": {"mesh": {"plane": [0.5, 1.5]}}}},
          {"name": "Far", "position": [0, 1.5, 0], "components": {
            "MeshRenderer": {"mesh": {"plane": [0.5, 1.5]}}, "MeshProjector": {"projectionRearDistance": 2}}}]}]})",
                               {0, 0, 0});
    SceneObject& tracks = *place.Find("Tracks");
    const auto& group = *tracks.GetComponent<MeshProjectorLODGroup>();
    const auto projectors = group.meshProjectors();
    // Must hold before the list is indexed below. The order is that of the levels, and of the
    // renderers within each.
    ASSERT_EQ(projectors.size(), 3U) << "the renderer in two levels is counted once, the plain one not at all";
    EXPECT_EQ(&projectors[0]->Owner(), tracks.Find("Near"));
    EXPECT_EQ(&projectors[1]->Owner(), tracks.Find("Middle"));
    EXPECT_EQ(&projectors[2]->Owner(), tracks.Find("Far"));
    EXPECT_EQ(group.lods().size(), 3U);

    // The group was switched on before its levels, yet it measured them laid on the step's top, 1.01 m up.
    for (const MeshProjector* projector : projectors) {
        // The tracks are 1.5 m long and the step 2 m deep, so each lies wholly on top and flat;
        // the centre of its bounds is then its height.
        const float height = projector->Owner().GetComponent<MeshRenderer>()->WorldBounds().center.y - place.Position().y;
        EXPECT_NEAR(height, 1.01f, 1e-3f);
    }
    const LodGroup& lods = *group.lodGroup();
    // The laid tracks are at 1.01 and the plain one stays at 1.5, so the middle is 2.51 / 2 =
    // 1.255. The size is the longest side of the joint bounds, the 1.5 m of length, as the height
    // between them is only 0.49.
    EXPECT_NEAR(lods.LocalReferencePoint().y, 1.255f, 1e-3f) << "between the laid tracks and the plain one above them";
    EXPECT_NEAR(lods.Size(), 1.5f, 1e-3f);
}

TEST_F(Projectors, DepotsTyreTracksClimbTheLoadingDock) {
    // Nothing is built here: these projectors come with the fixture's map and were laid when it
    // was loaded.
    const auto tracks = World::Current().FindComponents<MeshProjector>();
    ASSERT_EQ(tracks.size(), 4U) << "a near and a far level on each side";
    for (const auto& track : tracks) {
        // Each level has to reach both heights within one mesh, so a far level left flat would
        // fail as surely as a near one.
        const Bounds laid = track->deformedBounds();
        EXPECT_NEAR(laid.Max().y, 1.12f, 0.02f) << "over the dock";
        EXPECT_NEAR(laid.Min().y, 0.02f, 0.02f) << "on the ground at both ends";
    }
}

}  // namespace
}  // namespace Orv
