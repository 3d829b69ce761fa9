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

// The compiler is let go of once a frame's programs are linked; a switch of quality later in the run links the other quality's
// programs, and these must draw as they would have with the compiler kept.
TEST_F(ShaderGenerations, ProgramsLinkedAfterTheCompilerWasReleasedDrawAsBefore) {
    world.Get<Window>().RequireContext();
    const PropertyBlock globals;
    Graphics graphics(world.GetResources().Files(), globals);
    RenderTarget target(4, 4, RenderTarget::Kind::Picture);
    Material tinted("Unlit", RenderState::Flat(BlendMode::Opaque));
    tinted.SetColor("_Color", Color(0.25f, 0.5f, 0.75f, 1));
    const auto drawn = [&] {
        graphics.Stats() = {};
        graphics.SetTarget(target);
        graphics.SetViewProjection(Mat4(1));
        graphics.Cover(tinted);
        return std::pair(graphics.Stats().programsLinked, target.ReadPixels().bytes);
    };

    EXPECT_FALSE(graphics.ReleaseCompiler()) << "nothing was linked yet";
    const auto [firstLinks, first] = drawn();
    EXPECT_EQ(firstLinks, 1);
    EXPECT_EQ(first[2], 191) << "the tint's blue was not drawn";
    EXPECT_TRUE(graphics.ReleaseCompiler());
    EXPECT_FALSE(graphics.ReleaseCompiler()) << "released twice with no link between";
    EXPECT_EQ(drawn(), std::pair(0, first)) << "the linked program did not outlive the compiler";

    graphics.ForgetShaderVariants();
    EXPECT_EQ(drawn(), std::pair(1, first)) << "a program linked by the compiler built anew draws otherwise";
    EXPECT_TRUE(graphics.ReleaseCompiler());
}

}  // namespace
}  // namespace Engine
