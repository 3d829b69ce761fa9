/*
 * Loads meshes made from recipes and follows the copy of their data as it is built, let go and
 * built again. Reading Data after LetGoOfCopy brings the lists back, so the tests save what they
 * compare with before they let go. The last two tests reach the same path through a renderer that
 * is switched off and through a model that is photographed.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/render/render_system.h"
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
        // The coarse form has lists of its own to trim. The cast gives both entries the same
        // pointer type, which the braced list needs.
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

TEST_F(MeshRecipes, BuildACopyThatWasLetGoAgainAsItWas) {
    const auto mesh = world.GetResources().Load<Mesh>("Models/Props/Barracks");
    // The model must have a separate coarse form, or the loop below would compare the same mesh
    // twice.
    ASSERT_NE(&mesh->Coarse(), mesh.get());
    const MeshData fine = mesh->Data();
    const MeshData coarse = mesh->Coarse().Data();
    const Bounds bounds = mesh->LocalBounds();
    mesh->LetGoOfCopy();
    // These questions come before any call to Data, which would build the copy again and hide an
    // answer that depended on it.
    EXPECT_EQ(mesh->IndexCount(), std::ssize(fine.indices)) << "what a draw asks needs no copy";
    EXPECT_EQ(mesh->HasColors(), !fine.colors.empty());
    EXPECT_EQ(mesh->LocalBounds().center, bounds.center);
    for (const auto& [form, kept] : {std::pair<const Mesh*, const MeshData*>(mesh.get(), &fine), {&mesh->Coarse(), &coarse}}) {
        const MeshData& again = form->Data();
        EXPECT_EQ(again.positions, kept->positions);
        EXPECT_EQ(again.normals, kept->normals);
        EXPECT_EQ(again.uvs, kept->uvs);
        EXPECT_EQ(again.indices, kept->indices);
    }

    // A changed mesh matches its recipe no more, so it keeps its copy.
    mesh->LetGoOfCopy();
    // Edit is called while the copy is gone, so it has to bring the data back before the change. A
    // rebuild after the next release would lose the 7.
    mesh->Edit().positions[0] = Vec3(7);
    mesh->LetGoOfCopy();
    EXPECT_EQ(mesh->Data().positions[0], Vec3(7));
    EXPECT_EQ(mesh->Data().indices, fine.indices);
}

TEST_F(MeshRecipes, LetARendererThatIsSwitchedOffLetGoOfItsMeshsCopy) {
    SceneObject& weeds = Make(R"({"components": {"MeshRenderer": {"mesh": {"use": "Models/Props/Crate"}}}})");
    const std::shared_ptr<Mesh> mesh = weeds.GetComponent<MeshRenderer>()->mesh;
    const MeshData kept = mesh->Data();
    int builds = 0;
    // The counting builder stands in for the recipe. If switching off left the copy in place, the
    // read below would not call it and the count would stay 0.
    mesh->BuildCopyWith([&] { return ++builds, kept; });
    weeds.SetActive(false);
    EXPECT_EQ(mesh->Data().indices, kept.indices);
    EXPECT_EQ(builds, 1) << "the copy was let go, and built again for the reader";
}

TEST_F(MeshRecipes, PictureAModelAgainOnceItsMeshHasLetGoOfItsCopy) {
    // A model that is only pictured keeps no copy of its mesh; a later picture reads one built again.
    SceneObject& model = Make(R"({"components": {"MeshRenderer": {"mesh": "Models/Props/Crate"}}})");
    auto& render = world.Get<RenderSystem>();
    const Bitmap first = render.Photograph(model, {.width = 64, .height = 64});
    // More than 1,024 bytes must be set, so that two blank pictures cannot pass as equal.
    EXPECT_GT(std::ranges::count_if(first.bytes, [](std::uint8_t byte) { return byte != 0; }), 64 * 16);
    EXPECT_EQ(render.Photograph(model, {.width = 64, .height = 64}).bytes, first.bytes);
}

}  // namespace
}  // namespace Engine
