/*
 * Maps the iridescence settings to their authored fields and bakes a gradient into a strip 256
 * pixels wide and one high, colour and smoothness sharing each pixel.
 */
#include "game/contracts/effects/camouflages_so.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace Orv {

void IridescenceGradients::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("colors", colors);
    fields.Optional("smoothness", smoothness);
}

std::shared_ptr<Texture> IridescenceGradients::Texture() const {
    constexpr int kWidth = 256;
    Bitmap strip(kWidth, 1);
    for (int x = 0; x < kWidth; ++x) {
        // The last pixel samples 255/256, about 0.996, so the exact end at 1 is never evaluated.
        const float along = static_cast<float>(x) / kWidth;
        strip.Set(x, 0, colors.Evaluate(along).WithAlpha(smoothness.Evaluate(along)));
    }
    return std::make_shared<Engine::Texture>(std::move(strip));
}

void CamouflagesSO::Describe(Fields& fields) {
    fields.Required("megaCamoShader", megaCamoShader);
    fields.Optional("defaultCubemap", defaultCubemap);
    fields.Optional("iridescences", iridescences);
}

}  // namespace Orv
