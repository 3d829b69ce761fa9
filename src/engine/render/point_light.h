#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// A lamp or a flash. It casts no shadow, and only the few nearest the camera are lit.
class PointLight final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The intensity at this moment.
    float Brightness() const;
    Bounds Reach() const { return {Owner().Position(), Vec3(range)}; }

    Color color = Color::White();
    float intensity = 2;    ///< A factor on the colour at the centre.
    float range = 6;        ///< Metres.
    float fadeSeconds = 0;  ///< Above 0 it is a flash, which dies away after each switching on.

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    float m_switchedOnAt = 0;  ///< Seconds of game time.
};

}  // namespace Engine
