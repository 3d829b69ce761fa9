#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Engine {

Renderer::Renderer(std::string_view materialPath, ShadowCasting shadows)
    // A renderer is made before it has an owner: the running world's resources give its material.
    : materials{Resources::Current().Load<Material>(materialPath)}, shadows(shadows) {}

void LightmapSettings::Describe(Fields& fields) {
    fields.Optional("lightProbeUsage", lightProbeUsage);
    fields.Optional("index", index);
    fields.Optional("scaleOffset", scaleOffset);
    fields.Optional("realtimeIndex", realtimeIndex);
    fields.Optional("realtimeScaleOffset", realtimeScaleOffset);
}

void Renderer::Describe(Fields& fields) {
    fields.Optional("material", materials.at(0));
    fields.Optional("materials", materials);
    fields.Optional("properties", overrides);
    fields.Optional("shadows", shadows);
    fields.Optional("cullDistance", cullDistance);
    fields.Optional("lightmap", lightmap);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials[0] = std::move(material);
}

Material& Renderer::OwnMaterial() {
    if (SharedMaterial() != m_ownMaterial) materials[0] = m_ownMaterial = std::make_shared<Material>(*SharedMaterial());
    return *m_ownMaterial;
}

bool Renderer::IsVisible() const {
    // The main camera changes as scenes come and go, so it is asked for when it is needed.
    const Camera* camera = GetWorld().Get<RenderSystem>().Contents().MainCamera();
    return IsSwitchedOn() && camera && camera->layers.Contains(Owner().Layer()) && camera->View().Sees(WorldBounds());
}

void Renderer::OnSwitchedOn() {
    GetWorld().Get<RenderSystem>().Contents().renderers.emplace_back(this);
}

void Renderer::OnSwitchedOff() {
    // Effects come and go at the end of the list, behind a map's many props.
    auto& renderers = GetWorld().Get<RenderSystem>().Contents().renderers;
    const auto found = std::find(renderers.rbegin(), renderers.rend(), this);
    if (found == renderers.rend()) return;
    std::swap(*found, renderers.back());
    renderers.pop_back();
}

}  // namespace Engine
