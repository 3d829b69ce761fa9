#include "engine/render/atmosphere.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Engine {

void Lighting::Publish(PropertyBlock& block) const {
    // Squaring stands in for the display's gamma, as the root does in the shaders.
    block.SetVector("_SunDirection", TowardsSun());
    block.SetColor("_SunLight", sunColor * sunColor * sunIntensity);
    block.SetColor("_SkyLight", skyLight * skyLight);
    block.SetColor("_GroundLight", groundLight * groundLight);
    block.SetColor("_ZenithColor", zenithColor);
    block.SetColor("_FogColor", fogColor);
    block.SetColor("_SunHazeColor", sunHazeColor);
    block.SetVector("_Fog", Vec3(fogStart, fogDensity, fogOpacity));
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
    fields.Optional("fogStart", lighting.fogStart);
    fields.Optional("fogDensity", lighting.fogDensity);
    fields.Optional("fogOpacity", lighting.fogOpacity);
    fields.Optional("cloudCover", lighting.cloudCover);
    fields.Optional("shadowDistance", lighting.shadowDistance);
    fields.Optional("groundLevel", lighting.groundLevel);
    fields.Optional("contactShade", lighting.contactShade);
}

void Atmosphere::OnSwitchedOn() {
    System<RenderSystem>().Contents().atmospheres.emplace_back(this);
}

void Atmosphere::OnSwitchedOff() {
    std::erase(System<RenderSystem>().Contents().atmospheres, this);
}

}  // namespace Engine
