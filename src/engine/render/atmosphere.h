#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Engine {

class PropertyBlock;
class Texture;

/// How fog thickens with distance.
ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);

/// The sun, the sky and the haze. The defaults are a warm late afternoon.
struct Lighting {
    float sunHeading = 125;   ///< Degrees; the yaw at which the sun stands.
    float sunElevation = 27;  ///< Degrees above the horizon.
    Color sunColor = Color::FromHex(0xFFDDB0);
    float sunIntensity = 1.75f;                    ///< A factor on the sun's colour.
    Color skyLight = Color::FromHex(0x94A6CB);     ///< Ambient light from above.
    Color groundLight = Color::FromHex(0x8F837E);  ///< Ambient light from below.
    Color zenithColor = Color::FromHex(0x4F86C6);
    Color fogColor = Color::FromHex(0xC3CDD8);  ///< Also the horizon's.
    Color sunHazeColor = Color::FromHex(0xFFDCAE);
    bool fog = true;
    FogMode fogMode = FogMode::Exponential;
    float fogStart = 10;                    ///< Metres, of linear fog.
    float fogEnd = 300;                     ///< Metres, of linear fog.
    float fogDensity = 0.0052f;             ///< Of exponential fog.
    std::shared_ptr<Texture> reflection{};  ///< A picture of the surroundings, if the scene has one.
    float cloudCover = 0.45f;               ///< 0 is a clear sky, 1 overcast.
    float groundLevel = 0;                  ///< Metres: the height of the ground that things shade at.
    float contactShade = 0.45f;             ///< How much things darken where they meet the ground level.

    Vec3 TowardsSun() const { return Euler(-sunElevation, sunHeading, 0) * kForward; }
    /// Sets the uniforms of atmosphere.glsl.
    void Publish(PropertyBlock& block) const;
};

/// Gives a scene its lighting. Of several, the last one switched on counts.
class Atmosphere final : public Component {
public:
    void Describe(Fields& fields) override;

    Lighting lighting;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

}  // namespace Engine
