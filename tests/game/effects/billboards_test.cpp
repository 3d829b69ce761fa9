#include "game/effects/render/billboards.h"

#include "engine/render/camera.h"
#include "engine/render/frame_atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/storage/files.h"
#include "support/engine_temporary_folder.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using Tamric::BillboardSystem::BillboardRender;
using Tamric::BillboardSystem::BillboardsSO;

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
    const auto trees = Resources::Current().Load<BillboardsSO>("Billboards/FarPines");
    const auto* atlas = dynamic_cast<const FrameAtlas*>(trees->diffuseAtlas.get());
    ASSERT_NE(atlas, nullptr) << "the atlas is not the one that the build baked";
    EXPECT_EQ(atlas->FrameCount(), trees->frameCount);
    EXPECT_EQ(atlas->Width(), 1024);
    EXPECT_EQ(trees->material->GetTexture("_MainTex"), trees->diffuseAtlas);
}

TEST_F(Billboards, AnAtlasThatWasNeverBakedOrWasBakedForOtherFramesStopsTheLoad) {
    const Testing::TemporaryFolder folder;
    Resources::Current().Files().Overlay(folder.Path().string());
    WriteWholeFile(folder.Path() / "resources/Trees/Four.atlas", FrameAtlas::Encode(Bitmap(512, 256), 4, {-2, 0, 4, 8}));
    const auto trees = [&](std::string_view name, std::string_view atlas) {
        WriteWholeFile(folder.Path() / "resources/Trees" / (std::string(name) + ".json"),
                       fmt::format(R"({{"type": "BillboardsSO", "atlasWidth": "x512", "atlasHeight": "x256",
                                       "diffuseAtlas": "Trees/{}"}})",
                                   atlas));
        return [name = std::string(name)] { Resources::Current().Load<BillboardsSO>("Trees/" + name); };
    };
    EXPECT_NO_THROW(trees("FourSides", "Four")());
    EXPECT_THAT(trees("Unbaked", "Never"), testing::ThrowsMessage<DataError>(testing::HasSubstr("Trees/Never")));
    WriteWholeFile(folder.Path() / "resources/Trees/Eight.atlas", FrameAtlas::Encode(Bitmap(512, 256), 8, {-2, 0, 4, 8}));
    EXPECT_THAT(trees("Stale", "Eight"), testing::ThrowsMessage<DataError>(testing::HasSubstr(
                                             "Stale: its atlas holds 8 frames in 512x256 pixels, not 4 in 512x256")));
}

// The picture on the screen is the baked frame that faces the camera, the right way round and cross-faded as the mesh says,
// and the atlas's see-through pixels leave the scene behind untouched.
TEST_F(Billboards, TheTreelineDrawsTheFramesThatTheBuildBaked) {
    RenderSystem& render = System<RenderSystem>();
    const Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Owner().Position();
    const Vec3 forward = camera.Owner().Forward();
    const Vec3 ahead = Normalized(Vec3(forward.x, 0, forward.z));
    render.SetDrawing(true);
    RunFrames(1);
    const Bitmap before = render.Screenshot();

    SceneObject& tree = Engine::Instantiate(*Template::Parse(R"({"components": {"MeshRenderer": {"shadows": "Off"},
        "BillboardRender": {"billboardsContainer": "Billboards/FarPines", "billboardNumber": 0}}})"),
                                            {eye + ahead * 14.0f - kUp * 3.0f, Quat(1, 0, 0, 0)});
    RunFrames(6);  // Each billboard turns on one frame in five.
    const Bitmap after = render.Screenshot();

    const auto atlas =
        FrameAtlas::Decode("FarPinesAtlas.atlas", Resources::Current().Files().Read("resources/Billboards/FarPinesAtlas.atlas"));
    const Bitmap& baked = atlas->Pixels();
    const Vec4 shift = tree.GetComponent<BillboardRender>()->DynamicMesh()->Data().uvs[0][0];
    const int frame = tree.GetComponent<BillboardRender>()->CurrentFrame();
    const int width = atlas->FrameWidth();
    const auto texel = [&](int x, int y) { return baked.Get(x % baked.width, y); };
    const auto solid = [&](int x, int y, bool opaque) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if ((texel(x + dx + baked.width, std::clamp(y + dy, 0, baked.height - 1)).a > 0.5f) != opaque) return false;
        return true;
    };
    const auto near = [](Color a, Color b, float tolerance) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    };
    int leaves = 0, leavesAsBaked = 0, air = 0, airUntouched = 0;
    for (int y = 4; y < baked.height; y += 6) {
        for (int x = 2; x < width - 2; x += 3) {
            // The quad's coordinates run from its right edge to its left, as seen by the camera that it faces.
            const Vec3 local(
                atlas->Box().x + (1 - (static_cast<float>(x) + 0.5f) / static_cast<float>(width)) * atlas->Box().width,
                atlas->Box().y + (static_cast<float>(y) + 0.5f) / static_cast<float>(baked.height) * atlas->Box().height, 0);
            const Vec3 pixel = camera.WorldToScreenPoint(tree.TransformPoint(local));
            const int px = static_cast<int>(pixel.x), py = static_cast<int>(pixel.y);
            if (px < 0 || py < 0 || px >= after.width || py >= after.height) continue;
            const int at = frame * width + x;
            if (solid(at, y, true) && solid(at + width, y, true)) {
                const Color a = texel(at, y), b = texel(at + width, y);
                const Color expected{a.r + (b.r - a.r) * shift.w, a.g + (b.g - a.g) * shift.w, a.b + (b.b - a.b) * shift.w, 1};
                ++leaves;
                leavesAsBaked += near(after.Get(px, py), expected, 0.09f);
            } else if (solid(at, y, false) && solid(at + width, y, false)) {
                ++air;
                airUntouched += near(after.Get(px, py), before.Get(px, py), 0.04f);
            }
        }
    }
    ASSERT_GT(leaves, 100) << "the tree is not in view";
    ASSERT_GT(air, 100);
    EXPECT_GT(leavesAsBaked, leaves * 9 / 10) << leavesAsBaked << " of " << leaves << " in frame " << frame;
    EXPECT_GT(airUntouched, air * 9 / 10) << airUntouched << " of " << air;
}

}  // namespace
}  // namespace Orv
