/*
 * Declares the fog's blendable values, which enter themselves in the component's list as they are
 * constructed. That list follows the order of declaration, and blending pairs two fogs by position
 * in it.
 */
#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/texture.h"
#include "game/effects/environment/volume_parameter.h"

namespace Orv {

/// Where fog takes its colour from.
ENUM(FogType, None, Native, Cubemap, ReflectionProbes);

/// The scene's fog.
class Fog final : public EnvironmentComponent {
public:
    void Update(RenderSystem& render) override;

    VolumeParameter<FogType> type{*this, "type", FogType::Cubemap};
    VolumeParameter<Color> color{*this, "color", Color::White()};
    VolumeParameter<FogMode> mode{*this, "mode", FogMode::ExponentialSquared};
    VolumeParameter<Vec2> linearStartEnd{*this, "linearStartEnd", Vec2(10, 100)};
    // Clamping happens on reading: a density of 0.5 in the data becomes 0.1.
    ClampedParameter density{*this, "density", 0.002f, 0, 0.1f};
    // A texture cannot be interpolated, so an overriding volume replaces it whole at any weight
    // above zero.
    VolumeParameter<std::shared_ptr<Texture>> cubemap{*this, "cubemap"};
    ClampedParameter mipsSpreadLinear{*this, "mipsSpreadLinear", 1, 0, 5};
    ClampedParameter mipsSpreadExp{*this, "mipsSpreadExp", 0.2f, 0.01f, 2};
};

}  // namespace Orv
