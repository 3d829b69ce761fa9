/*
 * Copies the blended fog values into the current lighting and into global shader values, choosing
 * the texture that colours the fog by its type.
 */
#include "game/effects/environment/fog.h"

#include "engine/render/render_system.h"

namespace Orv {

void Fog::Update(RenderSystem& render) {
    if (!active) return;
    Lighting& lighting = render.CurrentLighting();
    lighting.fog = *type != FogType::None;
    lighting.fogColor = *color;
    lighting.fogMode = *mode;
    lighting.fogStart = linearStartEnd->x;
    lighting.fogEnd = linearStartEnd->y;
    lighting.fogDensity = *density;

    std::shared_ptr<Texture> texture;
    // A cubemap fog without a cubemap of its own falls back to the lighting's reflection. None and
    // Native leave the texture null, which gives a mip count of 0 and both keywords off.
    if (*type == FogType::Cubemap) texture = *cubemap ? *cubemap : lighting.reflection;
    if (*type == FogType::ReflectionProbes) texture = lighting.reflection;
    render.globals.SetFloat("_customFogMipsSpreadLinear", *mipsSpreadLinear);
    render.globals.SetFloat("_customFogMipsSpreadExp", *mipsSpreadExp);
    // The mip count must be read before the texture is moved away on the next line.
    render.globals.SetFloat("_customFogMipsCount", texture ? static_cast<float>(texture->MipCount()) : 0);
    render.globals.SetTexture("_customFogCubemap", std::move(texture));
    render.globals.SetKeyword("_FOG_PROBES", *type == FogType::ReflectionProbes);
    render.globals.SetKeyword("_FOG_CUBEMAP", *type == FogType::Cubemap);
}

}  // namespace Orv
