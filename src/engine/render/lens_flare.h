#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace Engine {

/// The glare around a lamp.
class LensFlare final : public Renderer {
public:
    LensFlare() : Renderer("Materials/Sprite", ShadowCasting::Off) {}

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override { return {Owner().Position(), Vec3(radius * brightness)}; }
    bool IsDrawable() const override { return brightness > 0; }
    void Submit(DrawList& list, const Bounds& bounds) override;

    Color color = Color::White();
    float radius = 1;      ///< Metres, at a brightness of 1.
    float brightness = 1;  ///< A factor on the colour; 0 hides the flare.
};

}  // namespace Engine
