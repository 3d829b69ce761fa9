#include "engine/render/mesh.h"
#include "engine/render/register_render.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

struct MeshRecipes : Testing::WorldTest {
    MeshRecipes() { RegisterRender(world); }
};

TEST_F(MeshRecipes, KeepTheMeshesTheyBuildAtTheSizeOfWhatTheyHold) {
    // A mesh stays for as long as its resource, and a recipe of many parts grows its lists one shape at a time.
    for (const char* path : {"Models/Props/CrateStack", "Models/Props/Warehouse", "Models/Props/Barracks"}) {
        const auto mesh = world.GetResources().Load<Mesh>(path);
        ASSERT_NE(mesh, nullptr) << path;
        for (const Mesh* form : {static_cast<const Mesh*>(mesh.get()), &mesh->Coarse()}) {
            const MeshData& data = form->Data();
            ASSERT_GT(data.TriangleCount(), 0) << path;
            EXPECT_EQ(data.positions.capacity(), data.positions.size()) << path;
            EXPECT_EQ(data.normals.capacity(), data.normals.size()) << path;
            EXPECT_EQ(data.uvs[0].capacity(), data.uvs[0].size()) << path;
            EXPECT_EQ(data.indices.capacity(), data.indices.size()) << path;
        }
    }
}

}  // namespace
}  // namespace Engine
