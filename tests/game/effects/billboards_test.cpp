#include "game/effects/render/billboards.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using Tamric::BillboardSystem::BillboardRender;

struct Billboards : Testing::SoldierTest {
    /// A billboard that looks at the main camera from `degrees` round it, measured as the billboard's yaw.
    static SceneObject& Facing(float degrees, int number = 0) {
        const Vec3 camera = Camera::Main()->Owner().Position();
        const Vec3 away = Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
        return Engine::Instantiate(*Template::Parse(fmt::format(R"({{"components": {{"MeshRenderer": {{}}, "BillboardRender": {{
            "billboardsContainer": {{"type": "BillboardsSO", "skipFrames": 1, "mesh": [
              {{"vertices": [[-1, 0, 0], [-1, 2, 0], [1, 2, 0], [1, 0, 0]], "uv": [[0, 0], [0, 1], [0.125, 1], [0.125, 0]],
                "indices": [0, 1, 2, 0, 2, 3]}}]}},
            "billboardNumber": {}}}}}}})",
                                                                number)),
                                   {camera - away * 10.0f, Quat(1, 0, 0, 0)});
    }
};

TEST_F(Billboards, AnImpostorShowsTheViewOfTheSideThatItIsSeenFrom) {
    SceneObject& parent = Build(R"({"children": [{"name": "Impostor"}]})", {0, 0, 5});
    const SceneObject& impostor = *parent.Find("Impostor");
    const Vec3 at = impostor.Position();
    struct Case {
        float degrees;
        int frame;
    };
    for (const auto& [degrees, frame] :
         {Case{90, 0}, Case{45, 1}, Case{0, 2}, Case{67, 1}, Case{68, 0}, Case{-90, 4}, Case{180, 6}}) {
        const Vec3 toward(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
        EXPECT_EQ(ImpostorRenderer::GetFrame(at + toward * 10.0f, impostor, 8), frame) << degrees;
    }
    EXPECT_EQ(ImpostorRenderer::GetFrame(at, impostor, 8), 2) << "a camera inside it";
}

TEST_F(Billboards, ABillboardTurnsToTheCameraAndShiftsItsCoordinatesByFrame) {
    SceneObject& straight = Facing(0);
    auto& billboard = *straight.GetComponent<BillboardRender>();
    billboard.BillboardUpdate(*Camera::Main());
    EXPECT_EQ(billboard.CurrentFrame(), 0);
    EXPECT_EQ(straight.GetComponent<MeshRenderer>()->mesh, billboard.DynamicMesh());

    SceneObject& aside = Facing(23);
    auto& turned = *aside.GetComponent<BillboardRender>();
    turned.BillboardUpdate(*Camera::Main());
    EXPECT_EQ(turned.CurrentFrame(), 1);
    EXPECT_NEAR(aside.LocalEulerAngles().y, 23, 0.01f);
    const Vec4 corner = turned.DynamicMesh()->Data().uvs[0][2];
    EXPECT_NEAR(corner.x, 0.25f, 1e-5f);
    EXPECT_EQ(corner.z, 0.125f) << "the frame's width goes to the shader";

    SceneObject& missing = Facing(0, 3);
    EXPECT_THAT(log.Warnings(), testing::Contains("Can't load billboard"));
    EXPECT_EQ(missing.GetComponent<BillboardRender>()->DynamicMesh(), nullptr);
}

TEST_F(Billboards, DepotsFarTreesAreBakedIntoOneAtlasOfEightFrames) {
    const auto trees = Resources::Current().Load<Tamric::BillboardSystem::BillboardsSO>("Billboards/FarPines");
    ASSERT_NE(trees->diffuseAtlas, nullptr);
    EXPECT_EQ(trees->frameCount, 8);
    EXPECT_EQ(trees->diffuseAtlas->Width(), 1024);
    EXPECT_EQ(trees->material->GetTexture("_MainTex"), trees->diffuseAtlas);
}

}  // namespace
}  // namespace Orv
