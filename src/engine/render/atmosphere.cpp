/*
 * Turns a scene's lighting into shader uniforms and keeps the render system's list of atmospheres
 * up to date. Describe ties the lighting's values to named fields, Publish writes them to a
 * property block, and switching the component on or off adds it to the list or takes it out.
 */
#include "engine/render/atmosphere.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace Engine {

void Lighting::Publish(PropertyBlock& block) const {
    // Squaring stands in for the display's gamma, as the root does in the shaders.
    block.SetVector("_SunDirection", TowardsSun());
    // The intensity multiplies after the squaring, so doubling it doubles the light. A channel of
    // 0.5 becomes 0.25 first.
    block.SetColor("_SunLight", sunColor * sunColor * sunIntensity);
    block.SetColor("_SkyLight", skyLight * skyLight);
    block.SetColor("_GroundLight", groundLight * groundLight);
    block.SetColor("_ZenithColor", zenithColor);
    block.SetColor("_FogColor", fogColor);
    block.SetColor("_SunHazeColor", sunHazeColor);
    const bool isLinear = fogMode == FogMode::Linear;
    // Fog from 10 to 300 m gives 1/290 a metre. The floor of 0.01 avoids dividing by zero when
    // start and end coincide.
    const float perMetre = isLinear ? 1 / std::max(fogEnd - fogStart, 0.01f) : fogDensity;
    // Fog that is switched off is sent as a thickness of 0, while the keywords still follow the
    // mode.
    block.SetVector("_Fog", Vec3(isLinear ? fogStart : 0, fog ? perMetre : 0, 0));
    block.SetKeyword("FOG_LINEAR", isLinear);
    block.SetKeyword("FOG_SQUARED", fogMode == FogMode::ExponentialSquared);
    block.SetFloat("_CloudCover", cloudCover);
    block.SetVector("_Contact", Vec3(groundLevel, contactShade, 0));
}

void Atmosphere::Describe(Fields& fields) {
    fields.Optional("sunHeading", lighting.sunHeading);
    fields.Optional("sunElevation", lighting.sunElevation);
    fields.Optional("sunColor", lighting.sunColor);
    fields.Optional("sunIntensity", lighting.sunIntensity);
    fields.Optional("skyLight", lighting.skyLight);
    fields.Optional("groundLight", lighting.groundLight);
    fields.Optional("zenithColor", lighting.zenithColor);
    fields.Optional("fogColor", lighting.fogColor);
    fields.Optional("sunHazeColor", lighting.sunHazeColor);
    fields.Optional("fogDensity", lighting.fogDensity);
    fields.Optional("reflection", lighting.reflection);
    fields.Optional("cloudCover", lighting.cloudCover);
    fields.Optional("groundLevel", lighting.groundLevel);
    fields.Optional("contactShade", lighting.contactShade);
}

void Atmosphere::OnSwitchedOn() {
    // Added at the end, so the list stays in the order of switching on.
    GetWorld().Get<RenderSystem>().Contents().atmospheres.emplace_back(this);
}

void Atmosphere::OnSwitchedOff() {
    std::erase(GetWorld().Get<RenderSystem>().Contents().atmospheres, this);
}

}  // namespace Engine
