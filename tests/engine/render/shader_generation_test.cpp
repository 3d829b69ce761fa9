#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using ShaderGenerations = Testing::WorldTest;

// Model pictures are drawn with programs that a battle never uses, and these go once the pictures are drawn; the programs of the
// scene must stay, or every frame after a picture would link them again.
TEST_F(ShaderGenerations, ForgettingAGenerationKeepsTheProgramsLinkedBeforeIt) {
    world.Get<Window>().RequireContext();
    const PropertyBlock globals;
    Graphics graphics(world.GetResources().Files(), globals);
    RenderTarget target(4, 4, RenderTarget::Kind::Picture);
    graphics.SetTarget(target);
    Material plain("Post", RenderState::Flat(BlendMode::Opaque));
    Material graded = plain;
    graded.SetKeyword("GRADED", true);
    const auto linkedBy = [&](const Material& material) {
        graphics.Stats() = {};
        graphics.Cover(material);
        return graphics.Stats().programsLinked;
    };

    EXPECT_EQ(linkedBy(plain), 1);
    const int pictures = graphics.StartShaderGeneration();
    EXPECT_EQ(linkedBy(plain), 0);
    EXPECT_EQ(linkedBy(graded), 1);
    graphics.ForgetShaderVariantsSince(pictures);
    graphics.StartShaderGeneration();
    EXPECT_EQ(linkedBy(plain), 0) << "the scene's program went with the pictures'";
    EXPECT_EQ(linkedBy(graded), 1) << "the pictures' program was kept";
    EXPECT_EQ(linkedBy(graded), 0);
}

}  // namespace
}  // namespace Engine
