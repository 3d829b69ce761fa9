#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "engine/render/render_system.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

constexpr int kSide = 64;

/// A main camera at the origin and a first-person overlay camera with it, both looking along z, over a green wall 5 m away.
/// The overlay's red card covers the middle of the picture and nothing else.
class FrontOverlay : public Testing::WorldTest {
protected:
    FrontOverlay() {
        RegisterRender(world);
        world.Get<Window>().SetSize(kSide, kSide);
        world.Get<Window>().RequireContext();
        Make(R"({"components": {"Camera": {"fieldOfView": 60, "backdrop": "Color", "backgroundColor": "#000000"}}})");
        Make(R"({"components": {"Camera": {"fieldOfView": 60, "nearClip": 0.02, "farClip": 10, "layers": ["FirstPerson"],
            "backdrop": "Overlay", "order": 1}}})");
        Card({0, 0, 5}, 20, Paint(RenderState{}, Color(0, 1, 0, 1)));
        Card({0, 0, 0.5f}, 0.2f, Paint(RenderState{}, Color(1, 0, 0, 1))).Owner().SetLayer(LayerIndex("FirstPerson"));
    }

    static std::shared_ptr<Material> Paint(RenderState state, Color color) {
        state.cull = CullMode::Off;
        auto material = std::make_shared<Material>("Unlit", state);
        material->SetColor("_Color", color);
        return material;
    }

    /// A square facing the cameras, `side` metres wide.
    MeshRenderer& Card(Vec3 centre, float side, std::shared_ptr<Material> material) {
        MeshData square;
        const float half = side / 2;
        square.positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
        square.indices = {0, 1, 2, 0, 2, 3};
        auto& renderer = *Make(R"({"components": {"MeshRenderer": {}}})").GetComponent<MeshRenderer>();
        renderer.Owner().SetPosition(centre);
        renderer.mesh = std::make_shared<Mesh>(std::move(square));
        renderer.materials = {std::move(material)};
        return renderer;
    }

    static Color At(const Bitmap& picture, int x, int y) {
        const auto at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        return {picture.bytes[at] / 255.f, picture.bytes[at + 1] / 255.f, picture.bytes[at + 2] / 255.f, 1};
    }
};

// The overlay's opaque things may be drawn before the scene, so that the scene is not shaded behind them: whatever the scene
// draws over its walls, with or without a depth test, must still be hidden by the overlay and show everywhere else.
TEST_F(FrontOverlay, HidesWhatTheSceneDrawsBehindItWithAnyDepthTestAndLeavesTheRest) {
    struct Case {
        const char* name;
        Comparison test;
        float distance;  ///< Of the blue veil, which the wall hides from a Greater test only while the veil is behind it.
    };
    const Case cases[] = {
        {"nearer", Comparison::LessEqual, 3}, {"always", Comparison::Always, 3}, {"behind", Comparison::Greater, 8}};
    for (const auto& [name, test, distance] : cases) {
        RenderState see = RenderState::Flat(BlendMode::Alpha);
        see.depthTest = test;
        auto veil = Paint(see, Color(0, 0, 1, 0.5f));
        veil->queue = Material::kTransparentQueue + 100;
        MeshRenderer& shown = Card({0, 0, distance}, 30, veil);
        RunFrames(1);
        const Bitmap picture = world.Get<RenderSystem>().Screenshot();
        const Color middle = At(picture, kSide / 2, kSide / 2);
        const Color edge = At(picture, 2, 2);
        EXPECT_EQ(middle, Color(1, 0, 0, 1)) << name;
        EXPECT_NEAR(edge.g, 0.5f, 0.01f) << name;
        EXPECT_NEAR(edge.b, 0.5f, 0.01f) << name;
        EXPECT_EQ(edge.r, 0) << name;
        shown.Owner().Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Engine
