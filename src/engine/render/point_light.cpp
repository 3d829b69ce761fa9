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

float PointLight::Brightness() const {
    return intensity * (1 - InverseLerp(0, fadeSeconds, Time::Now() - m_switchedOnAt));
}

void PointLight::OnSwitchedOn() {
    m_switchedOnAt = Time::Now();
    // An engine component also works in a bare world, where no container injects it.
    System<RenderSystem>().Contents().lights.emplace_back(this);
}

void PointLight::OnSwitchedOff() {
    // An engine component also works in a bare world, where no container injects it.
    std::erase(System<RenderSystem>().Contents().lights, this);
}

}  // namespace Engine
