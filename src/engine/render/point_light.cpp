/*
 * Puts the light on the render system's list while it is switched on, and works out its fading
 * brightness from the switching time whenever asked.
 */
#include "engine/render/point_light.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Engine {

void PointLight::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Optional("fadeSeconds", fadeSeconds);
}

// With intensity 2 and a fade of 4 seconds, this gives 1.5 one second in.
float PointLight::Brightness() const {
    return intensity * (1 - InverseLerp(0, fadeSeconds, Time::Now() - m_switchedOnAt));
}

void PointLight::OnSwitchedOn() {
    m_switchedOnAt = Time::Now();
    GetWorld().Get<RenderSystem>().Contents().lights.emplace_back(this);
}

void PointLight::OnSwitchedOff() {
    std::erase(GetWorld().Get<RenderSystem>().Contents().lights, this);
}

}  // namespace Engine
