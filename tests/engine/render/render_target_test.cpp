/*
 * Creates targets of each listed kind to see which textures they offer, then passes one slot
 * through Fit with changing sizes and kinds. Fit puts a new target in the slot when either
 * differs.
 */
#include "engine/render/render_target.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RenderTargetTest, EachKindHoldsOnlyWhatItIsReadFor) {
    using enum RenderTarget::Kind;
    struct Case {
        RenderTarget::Kind kind;
        bool hasColor;
        bool hasDepth;
    };
    // A null texture means that the kind has nothing of that sort to read; the multisampled one
    // offers neither.
    for (const Case& c : {Case{Plain, true, true}, Case{Picture, true, false}, Case{DepthCopy, false, true},
                          Case{ShadowMap, false, true}, Case{Multisampled, false, false}}) {
        const RenderTarget target(8, 4, c.kind);
        EXPECT_EQ(target.ColorTexture() != nullptr, c.hasColor) << static_cast<int>(c.kind);
        EXPECT_EQ(target.DepthTexture() != nullptr, c.hasDepth) << static_cast<int>(c.kind);
    }
}

TEST(RenderTargetTest, FitKeepsATargetOnlyWhileItsSizeAndKindStay) {
    std::optional<RenderTarget> slot;
    const RenderTarget* first = &Fit(slot, {8, 4}, RenderTarget::Kind::Picture);
    EXPECT_EQ(&Fit(slot, {8, 4}, RenderTarget::Kind::Picture), first);
    // The pointer leads into the slot, so it is read before the next Fit replaces the target
    // there.
    EXPECT_EQ(first->DepthTexture(), nullptr);

    // A screen that the scene starts to be drawn straight into needs depth from then on.
    const RenderTarget& deep = Fit(slot, {8, 4}, RenderTarget::Kind::Plain);
    EXPECT_NE(deep.DepthTexture(), nullptr);
    EXPECT_EQ(Fit(slot, {16, 4}, RenderTarget::Kind::Plain).Width(), 16);
}

}  // namespace
}  // namespace Engine
