#include "engine/render/lod_group.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

/// A camera at the origin that looks along z, with a group of size 2 on three levels: A and B, then B and C, then C.
class Lods : public Testing::WorldTest {
protected:
    Lods() {
        RegisterRender(world);
        Make(R"({"components": {"Camera": {"fieldOfView": 60}}})");
        group = Make(R"({"components": {"LodGroup": {"size": 2, "levels": [
                {"screenHeight": 0.3, "renderers": ["A", "B"]},
                {"screenHeight": 0.1, "renderers": ["B", "C"]},
                {"screenHeight": 0.02, "renderers": ["C"]}]}},
            "children": [
                {"name": "A", "components": {"MeshRenderer": {}}},
                {"name": "B", "components": {"MeshRenderer": {}}},
                {"name": "C", "components": {"MeshRenderer": {}}}]})")
                    .GetComponent<LodGroup>();
    }

    /// The names of the renderers that are on, after a frame with the group at a distance.
    std::string ShownAt(float distance) {
        group->Owner().SetPosition({0, 0, distance});
        RunFrames(1);
        std::string shown;
        for (const char* name : {"A", "B", "C"}) {
            if (group->Owner().Find(name)->GetComponent<MeshRenderer>()->IsEnabled()) shown += name;
        }
        return shown;
    }

    Handle<LodGroup> group;
};

// The picture is 2 d tan 30° = 1.1547 d high at a distance d, so the group of size 2 covers 1.732 / d of it.
TEST_F(Lods, ShowTheLevelThatTheGroupsShareOfThePictureReaches) {
    const struct {
        float distance;
        int level;
        const char* shown;
    } cases[] = {{5, 0, "AB"}, {10, 1, "BC"}, {50, 2, "C"}, {200, LodGroup::kCulled, ""}, {17, 1, "BC"}, {18, 2, "C"}};
    for (const auto& [distance, level, shown] : cases) {
        EXPECT_EQ(ShownAt(distance), shown) << distance;
        EXPECT_EQ(group->CurrentLevel(), level) << distance;
    }
    EXPECT_EQ(ShownAt(5), "AB") << "a culled group comes back";
}

TEST_F(Lods, MeasureTheSizeWithTheObjectsScaleFromTheReferencePoint) {
    group->Owner().SetLocalScale(Vec3(1, 2, 1));
    EXPECT_EQ(ShownAt(20), "BC") << "size 4 covers 0.173 at 20 m";
    group->Owner().SetLocalScale(Vec3(1));
    group->SetSize(8);
    EXPECT_EQ(ShownAt(50), "BC") << "size 8 covers 0.139 at 50 m";
    group->SetSize(2);
    group->SetLocalReferencePoint({0, 0, -40});
    EXPECT_EQ(ShownAt(50), "BC") << "the reference point stands 10 m away";
}

}  // namespace
}  // namespace Engine
