#include "game/effects/render/billboards.h"

#include "engine/assets/fields.h"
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
        // Direction from the billboard to the camera. Subtracting ten times this from the camera's
        // position puts the billboard on the far side, so that looking back at the camera needs a
        // yaw of exactly `degrees`. At 0 the billboard stands 10 units down the z axis from the
        // camera and looks along +z.
        const Vec3 away = Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
        // Doubled braces are fmt's escape for single ones. The quad's u runs from 0 to 0.125, one
        // eighth of an atlas, so moving on by one frame adds 0.125. The container lists a single
        // mesh, which makes 0 the only number that finds one.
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
    // Frame 0 is the view from +x, and the number rises by one for each 45 degrees toward +z:
    // round((90 - degrees) / 45), wrapped into 0 to 7. The pair 67 and 68 straddles the border at
    // 67.5: 23 / 45 rounds to 1 and 22 / 45 to 0. At 180 the result is -2, which wraps to 6.
    for (const auto& [degrees, frame] :
         {Case{90, 0}, Case{45, 1}, Case{0, 2}, Case{67, 1}, Case{68, 0}, Case{-90, 4}, Case{180, 6}}) {
        const Vec3 toward(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
        EXPECT_EQ(ImpostorRenderer::GetFrame(at + toward * 10.0f, impostor, 8), frame) << degrees;
    }
    // From its own position there is no direction to measure, yet the answer must still be a
    // usable frame. It is the one that an angle of 0 gives.
    EXPECT_EQ(ImpostorRenderer::GetFrame(at, impostor, 8), 2) << "a camera inside it";
}

TEST_F(Billboards, ABillboardTurnsToTheCameraAndShiftsItsCoordinatesByFrame) {
    SceneObject& straight = Facing(0);
    auto& billboard = *straight.GetComponent<BillboardRender>();
    // Updating by hand makes the turn happen now, without waiting for the billboard's share of the
    // frames.
    billboard.BillboardUpdate(*Camera::Main());
    EXPECT_EQ(billboard.CurrentFrame(), 0);
    // The renderer must hold the billboard's own mesh, because the shifted coordinates are written
    // there and would otherwise not reach the screen.
    EXPECT_EQ(straight.GetComponent<MeshRenderer>()->mesh, billboard.DynamicMesh());

    // Just past 22.5 degrees, half of a 45 degree step, so the nearest frame is already 1 while
    // the yaw still follows the camera exactly.
    SceneObject& aside = Facing(23);
    auto& turned = *aside.GetComponent<BillboardRender>();
    turned.BillboardUpdate(*Camera::Main());
    EXPECT_EQ(turned.CurrentFrame(), 1);
    EXPECT_NEAR(aside.LocalEulerAngles().y, 23, 0.01f);
    // The third vertex starts with u = 0.125, and frame 1 adds another 0.125, giving 0.25. The z
    // component carries the width of one frame and does not change with the frame.
    const Vec4 corner = turned.DynamicMesh()->Data().uvs[0][2];
    EXPECT_NEAR(corner.x, 0.25f, 1e-5f);
    EXPECT_EQ(corner.z, 0.125f) << "the frame's width goes to the shader";

    // Number 3 lies outside the list of one mesh. The component answers with a warning and a null
    // mesh instead of an exception, so the object itself still exists.
    SceneObject& missing = Facing(0, 3);
    EXPECT_THAT(log.Warnings(), testing::Contains("Can't load billboard"));
    EXPECT_EQ(missing.GetComponent<BillboardRender>()->DynamicMesh(), nullptr);
}

TEST_F(Billboards, DepotsFarTreesAreBakedIntoOneAtlasOfEightFrames) {
    const auto trees = Resources::Current().Load<BillboardsSO>("Billboards/FarPines");
    // The cast gives null for a texture of another kind as well as for no texture, and the
    // assertion stops the test before the pointer is used.
    const auto* atlas = dynamic_cast<const FrameAtlas*>(trees->diffuseAtlas.get());
    ASSERT_NE(atlas, nullptr) << "the atlas is not the one that the build baked";
    EXPECT_EQ(atlas->FrameCount(), trees->frameCount);
    EXPECT_EQ(atlas->Width(), 1024);
    // The material has to sample this same atlas; otherwise the checks above would say nothing
    // about what is drawn.
    EXPECT_EQ(trees->material->GetTexture("_MainTex"), trees->diffuseAtlas);
}

TEST_F(Billboards, AnAtlasThatWasNeverBakedOrWasBakedForOtherFramesStopsTheLoad) {
    const Testing::TemporaryFolder folder;
    // From here on, files written under the temporary folder are found by their resource names, so
    // each one must be written before the load that asks for it.
    Resources::Current().Files().Overlay(folder.Path().string());
    WriteWholeFile(folder.Path() / "resources/Trees/Four.atlas", FrameAtlas::Encode(Bitmap(512, 256), 4, {-2, 0, 4, 8}));
    const auto trees = [&](std::string_view name, std::string_view atlas) {
        // The container gives a size but no frame count, so it expects the default of 4, as the
        // message at the end of the test confirms.
        WriteWholeFile(folder.Path() / "resources/Trees" / (std::string(name) + ".json"),
                       fmt::format(R"({{"type": "BillboardsSO", "atlasWidth": "x512", "atlasHeight": "x256",
                                       "diffuseAtlas": "Trees/{}"}})",
                                   atlas));
        // Loading is put off until the returned function is called, which lets the matchers catch
        // its exception. The name is copied into a string because the function outlives the call
        // that received the view.
        return [name = std::string(name)] { Resources::Current().Load<BillboardsSO>("Trees/" + name); };
    };
    EXPECT_NO_THROW(trees("FourSides", "Four")());
    EXPECT_THAT(trees("Unbaked", "Never"), testing::ThrowsMessage<DataError>(testing::HasSubstr("Trees/Never")));
    // Same pixel size as the good atlas and a different frame count, so comparing sizes alone
    // would let it through.
    WriteWholeFile(folder.Path() / "resources/Trees/Eight.atlas", FrameAtlas::Encode(Bitmap(512, 256), 8, {-2, 0, 4, 8}));
    EXPECT_THAT(trees("Stale", "Eight"), testing::ThrowsMessage<DataError>(testing::HasSubstr(
                                             "Stale: its atlas holds 8 frames in 512x256 pixels, not 4 in 512x256")));
}

/// How much of a picture shows the build's far pines where a flat stand-in stands.
struct Likeness {
    int leaves = 0;         ///< Points of the frame inside the tree.
    int leavesAsBaked = 0;  ///< Of those, the ones that show the atlas's colour there.
    int air = 0;            ///< Points of the frame around the tree.
    int airUntouched = 0;   ///< Of those, the ones that show what was there before the stand-in.
};

struct BakedPines : Billboards {
    void SetUp() override {
        Billboards::SetUp();
        render = &System<RenderSystem>();
        camera = Camera::Main();
        // Decoded here from the stored file, not taken from the tree's material, so the expected
        // colours do not come from the texture being tested.
        atlas = FrameAtlas::Decode("FarPinesAtlas.atlas",
                                   Resources::Current().Files().Read("resources/Billboards/FarPinesAtlas.atlas"));
        // The frame is drawn while no tree is there yet. Taking `before` after a tree was placed
        // would make the check of the untouched surroundings meaningless.
        render->SetDrawing(true);
        RunFrames(1);
        before = render->Screenshot();
    }

    /// Where a tree 14 m ahead of the camera stands, its foot 3 m below the eye.
    Vec3 Ahead() const {
        // Dropping y and normalising again keeps the 14 m measured along the ground, even when the
        // camera looks up or down.
        const Vec3 forward = camera->Owner().Forward();
        return camera->Owner().Position() + Normalized(Vec3(forward.x, 0, forward.z)) * 14.0f - kUp * 3.0f;
    }

    /// Compares the screen with the frame of the atlas, cross-faded by `blend` toward the next, on the stand-in's quad. The
    /// quad's coordinates run along its x axis, or against it when `mirrored`.
    Likeness Compare(const SceneObject& quad, int frame, float blend, bool mirrored) {
        const Bitmap after = render->Screenshot();
        const Bitmap& baked = atlas->Pixels();
        const int width = atlas->FrameWidth();
        // x wraps, so the frame after the last one is the first: with 8 frames of 128 texels, x =
        // 1024 reads column 0. y has no neighbour to wrap to and is clamped.
        const auto texel = [&](int x, int y) { return baked.Get(x % baked.width, std::clamp(y, 0, baked.height - 1)); };
        // Requires the whole block of 5 by 5 texels to agree. Points near an edge, where filtering
        // mixes leaf with air, are neither, and are left out.
        const auto solid = [&](int x, int y, bool opaque) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if ((texel(x + dx + baked.width, y + dy).a > 0.5f) != opaque) return false;
            return true;
        };
        const auto near = [](Color a, Color b, float tolerance) {
            return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
        };
        const Rect& box = atlas->Box();
        Likeness seen;
        for (int y = 4; y < baked.height; y += 6) {
            // Starting at 2 and ending before width - 2 keeps the 5 texel block inside its own
            // frame.
            for (int x = 2; x < width - 2; x += 3) {
                // The half moves the sample to the texel's centre. In a frame 128 texels wide, x =
                // 2 lies at 2.5 / 128, about 0.02 of the way across, or about 0.98 when mirrored.
                const float across = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
                const float up = (static_cast<float>(y) + 0.5f) / static_cast<float>(baked.height);
                const Vec3 local(box.x + (mirrored ? 1 - across : across) * box.width, box.y + up * box.height, 0);
                const Vec3 pixel = camera->WorldToScreenPoint(quad.TransformPoint(local));
                const int px = static_cast<int>(pixel.x), py = static_cast<int>(pixel.y);
                if (px < 0 || py < 0 || px >= after.width || py >= after.height) continue;
                const int at = frame * width + x;
                // The point must be solid in this frame and in the next, because the two are
                // mixed. Where only one has a leaf, the result is neither leaf nor air and is not
                // counted.
                if (solid(at, y, true) && solid(at + width, y, true)) {
                    const Color a = texel(at, y), b = texel(at + width, y);
                    // Linear mix of the two frames: red 0.4 and 0.8 with a blend of 0.25 give 0.5.
                    // A blend of 0 leaves this frame's colour alone.
                    const Color expected{a.r + (b.r - a.r) * blend, a.g + (b.g - a.g) * blend, a.b + (b.b - a.b) * blend, 1};
                    ++seen.leaves;
                    seen.leavesAsBaked += near(after.Get(px, py), expected, 0.09f);
                } else if (solid(at, y, false) && solid(at + width, y, false)) {
                    ++seen.air;
                    seen.airUntouched += near(after.Get(px, py), before.Get(px, py), 0.04f);
                }
            }
        }
        return seen;
    }

    static void ExpectLike(const Likeness& seen, int frame) {
        // With only a few points, the shares below could pass by chance, so both groups must be
        // well filled first.
        ASSERT_GT(seen.leaves, 100) << "the tree is not in view";
        ASSERT_GT(seen.air, 100);
        // Integer arithmetic rounds the limit down: for 105 leaves it is 945 / 10 = 94, and at
        // least 95 must match.
        EXPECT_GT(seen.leavesAsBaked, seen.leaves * 9 / 10)
            << seen.leavesAsBaked << " of " << seen.leaves << " in frame " << frame;
        EXPECT_GT(seen.airUntouched, seen.air * 9 / 10) << seen.airUntouched << " of " << seen.air;
    }

    RenderSystem* render = nullptr;
    const Camera* camera = nullptr;
    std::shared_ptr<FrameAtlas> atlas;
    Bitmap before;
};

// The picture on the screen is the baked frame that faces the camera, the right way round and cross-faded as the mesh says,
// and the atlas's see-through pixels leave the scene behind untouched.
TEST_F(BakedPines, TheTreelineDrawsTheFramesThatTheBuildBaked) {
    // Shadows are off so that the tree cannot darken ground that counts as untouched.
    SceneObject& tree = Engine::Instantiate(*Template::Parse(R"({"components": {"MeshRenderer": {"shadows": "Off"},
        "BillboardRender": {"billboardsContainer": "Billboards/FarPines", "billboardNumber": 0}}})"),
                                            {Ahead(), Quat(1, 0, 0, 0)});
    const auto& billboard = *tree.GetComponent<BillboardRender>();
    RunFrames(6);  // Each billboard turns on one frame in five.
    const int frame = billboard.CurrentFrame();
    // The w component of the mesh's coordinates holds the blend toward the next frame. The
    // comparison is mirrored because the billboard's u runs against its local x axis.
    ExpectLike(Compare(tree, frame, billboard.DynamicMesh()->Data().uvs[0][0].w, true), frame);
}

// An impostor turned round its parent shows the baked view nearest to the side that the camera sees of the parent.
TEST_F(BakedPines, AnImpostorShowsTheBakedViewOfTheSideThatItIsSeenFrom) {
    SceneObject& tree = Engine::Instantiate(*Template::Parse(R"({"children": [{"name": "View", "components": {
        "MeshRenderer": {"shadows": "Off"}, "ImpostorRenderer": {"impostor": "Billboards/FarPineImpostor"}}}]})"),
                                            {Ahead(), Euler(0, 100, 0)});
    RunFrames(1);
    // Taken into the tree's own space, so its turn of 100 degrees changes which side the camera
    // sees.
    const Vec3 seen = tree.InverseTransformDirection(camera->Owner().Position() - tree.Position());
    const float degrees = glm::degrees(std::atan2(seen.x, seen.z));
    // Here 0 degrees is frame 0 and the count rises toward +x, unlike the result of GetFrame,
    // where 90 degrees is 0. The second remainder removes negatives: -100 degrees rounds to -2,
    // and (-2 + 8) % 8 is 6.
    const int frame = (static_cast<int>(std::lround(degrees / 45)) % 8 + 8) % 8;
    ExpectLike(Compare(*tree.Find("View"), frame, 0, false), frame);
}

TEST_F(Billboards, TheConversionSettingsLoadWithTheirDefaults) {
    // Only the size and the entries are given, so the other settings checked below must come from
    // the defaults.
    const Json source = *Json::Parse(R"({"maxSize": "x4096", "data": [{"rotated": true, "impostor": {"type": "ImpostorAsset"}},
                                        {"sourceBillboard": {"type": "BillboardsSO"}}]})");
    const auto settings =
        Field(source, {World::Current().GetResources(), [] { return "test"; }, {}}).As<SpeedTreeBillboardConverter>();
    EXPECT_EQ(settings.atlasName, "atlas");
    EXPECT_EQ(settings.maxSize, SpeedTreeBillboardConverter::MaxSize::x4096);
    EXPECT_TRUE(settings.fixDensityAlpha);
    EXPECT_FALSE(settings.extractAlpha);
    EXPECT_TRUE(settings.extractNormalmap);
    ASSERT_EQ(settings.data.size(), 2U);
    EXPECT_TRUE(settings.data[0].rotated);
    EXPECT_NE(settings.data[0].impostor, nullptr);
    // A reference that the source leaves out stays null and does not stop the load.
    EXPECT_EQ(settings.data[0].sourceBillboard, nullptr);
    EXPECT_NE(settings.data[1].sourceBillboard, nullptr);
    // The default differs from the value loaded above, which proves that x4096 was really read.
    EXPECT_EQ(SpeedTreeBillboardConverter{}.maxSize, SpeedTreeBillboardConverter::MaxSize::x2048);
}

}  // namespace
}  // namespace Orv
