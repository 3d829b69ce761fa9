#pragma once

#include "engine/core/curve.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "game/effects/environment/volume_parameter.h"

namespace Engine {
class World;
}

namespace Orv {

/// The wind that vegetation reads from `_BaseWindParams`: a steady direction, and one that swings. Angles are degrees.
class Wind final : public EnvironmentComponent {
public:
    void Update(RenderSystem& render) override;
    Vec3 WindStaticDirectionWS() const { return Euler(*verticalDirection, *horizontalDirection, 0) * kForward; }
    Vec3 WindDynamicDirectionWS(float time) const;

    ClampedParameter globalStrength{*this, "globalStrength", 1, 0, 3};
    ClampedParameter horizontalDirection{*this, "horizontalDirection", 0, -180, 180};
    ClampedParameter horizontalAmplitude{*this, "horizontalAmplitude", 45, 0, 90};
    VolumeParameter<float> horizontalSpeed{*this, "horizontalSpeed", 1};
    ClampedParameter verticalDirection{*this, "verticalDirection", 0, -90, 90};
    ClampedParameter verticalAmplitude{*this, "verticalAmplitude", 15, 0, 60};
    VolumeParameter<float> verticalSpeed{*this, "verticalSpeed", 2};
    ClampedParameter verticalOffset{*this, "verticalOffset", 0, -180, 180};
};

/// How one kind of vegetation answers gusts.
class WindGustBase : public EnvironmentComponent {
public:
    /// Publishes the parameters as one global matrix, with the curves read at `time`.
    void SetShaderParams(PropertyBlock& globals, PropertyId property, float scale) const;

    float time = 0;  ///< Seconds at which the curves are read.
    ClampedParameter baseStrength{*this, "baseStrength", 0.25f, 0, 10};
    ClampedParameter baseStrengthOffset{*this, "baseStrengthOffset", 0.2f, 0, 5};
    ClampedParameter baseStrengthPhase{*this, "baseStrengthPhase", 0.5f, 0, 2};
    ClampedParameter baseStrengthPhase2{*this, "baseStrengthPhase2", 0, 0, 2};
    ClampedParameter baseStrengthVariancePeriod{*this, "baseStrengthVariancePeriod", 6, 0.01f, 20};
    VolumeParameter<Curve> baseStrengthControl{*this, "baseStrengthControl", Curve::Constant(1)};
    ClampedParameter gustStrength{*this, "gustStrength", 3, 0, 10};
    ClampedParameter gustStrengthOffset{*this, "gustStrengthOffset", 0.2f, 0, 5};
    ClampedParameter gustStrengthPhase{*this, "gustStrengthPhase", 2, 0, 10};
    ClampedParameter gustStrengthPhase2{*this, "gustStrengthPhase2", 3, 0, 10};
    ClampedParameter gustStrengthVariancePeriod{*this, "gustStrengthVariancePeriod", 4, 0.01f, 10};
    ClampedParameter gustInnerCosScale{*this, "gustInnerCosScale", 1, 0, 5};
    VolumeParameter<Curve> gustStrengthControl{*this, "gustStrengthControl", Curve::Constant(1)};  ///< Loops.
    ClampedParameter flutterBaseStrength{*this, "flutterBaseStrength", 0.1f, 0, 2};
    ClampedParameter flutterGustStrength{*this, "flutterGustStrength", 0.5f, 0, 2};
    ClampedParameter flutterBaseVariancePeriod{*this, "flutterBaseVariancePeriod", 0.1f, 0.01f, 2};
    ClampedParameter flutterGustVariancePeriod{*this, "flutterGustVariancePeriod", 0.1f, 0.01f, 2};
};

/// The gusts of grass.
class WindGrassGust final : public WindGustBase {};

/// The gusts of trees.
class WindTreeGust final : public WindGustBase {};

/// A map's bending of plants, along its object's z axis: slow for whole crowns, quick for twigs.
class WindSettings final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    std::shared_ptr<Texture> m_windMap;
    bool m_mainBending = true;
    float m_bigSpeed = 0.2f;       ///< Radians a second of the big sway.
    float m_bigAmplitude = 0.2f;   ///< Tenths of a metre at the height of 1 m.
    float m_bigFrequency = 0.02f;  ///< Tenths of a wave a metre along the wind.
    bool m_detailBending = true;
    float m_smallSpeed = 10;        ///< Radians a second of the flutter.
    float m_smallAmplitude = 0.1f;  ///< Metres.
    float m_smallFrequency = 2;     ///< Radians a metre.
    World* m_world = nullptr;
};

}  // namespace Orv
