/*
 * Measures what is drawn below an object, reads material properties with fallbacks, and makes or
 * inspects textures and meshes. CalculateBounds gathers renderers and merges their boxes, with
 * BoundsWithin bringing mesh boxes into the parent's space. The material getters share one
 * pattern, testing for the property before reading it, and GetBool builds on GetInt. New textures
 * and meshes are handed out as shared pointers.
 */
#include "game/foundation/helpers/render_helpers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Orv {
namespace {

// The centre goes from the holder's space to the world and from there into the parent's. The
// absolute value keeps the extents positive when a negative scale mirrors the holder.
Bounds BoundsWithin(const SceneObject& parent, const MeshRenderer& renderer) {
    const Bounds& own = renderer.mesh->LocalBounds();
    const SceneObject& holder = renderer.Owner();
    return {parent.InverseTransformPoint(holder.TransformPoint(own.center)), own.extents * glm::abs(holder.LocalScale())};
}

}  // namespace

Bounds HelpTools::CalculateBounds(SceneObject& parent, bool inWorld) {
    std::optional<Bounds> all;
    // The first box is taken as it is. Starting from a default box instead would stretch the
    // result to include that box as well. The cast to void gives both arms of the conditional the
    // same type.
    const auto enclose = [&all](const Bounds& box) { all ? all->Encapsulate(box) : void(all = box); };
    // In the object's own space only mesh renderers that hold a mesh count; in the world, other
    // kinds of renderer count too.
    for (const auto& renderer : parent.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (inWorld) {
            enclose(renderer->WorldBounds());
        } else if (const auto holder = renderer.As<MeshRenderer>(); holder && holder->mesh) {
            enclose(BoundsWithin(parent, *holder));
        }
    }
    return all.value_or(Bounds());
}

std::shared_ptr<Texture> MiscTools::GetScreenshot() {
    // A static helper of screens that hold no container; the picture is the running world's.
    return std::make_shared<Texture>(System<RenderSystem>().Screenshot());
}

bool MiscTools::isErrorImage(const Texture* texture) {
    // Our textures have no anisotropy and no mipmap bias: the stand-in's 1 and 0 hold for every texture.
    constexpr int kStandInSide = 8;
    if (!texture) return false;
    const Sampling& sampling = texture->GetSampling();
    // Size alone would also match a real 8 by 8 picture, so the empty name and the sampling must
    // agree as well.
    return texture->AssetName().empty() && texture->Width() == kStandInSide && texture->Height() == kStandInSide &&
           sampling.smooth && !sampling.mipmaps && sampling.repeats;
}

void MiscTools::SetScreenAutoOrientation(Window& window, bool isAllowed) {
    window.SetAutoLandscapeRotation(isAllowed);
}

// Null entries are skipped, so a list with unfilled places can be passed.
void ExtensionMethods::SetEffectsAlpha(std::span<ParticleSystem* const> systems, float alpha) {
    for (ParticleSystem* system : systems)
        if (system != nullptr) SetEffectAlpha(*system, alpha);
}

void ExtensionMethods::SetEffectAlpha(ParticleSystem& system, float alpha) {
    system.settings.color.a = alpha;
}

float MaterialExtensions::GetFloat(const PropertyBlock& material, PropertyId name, float fallback) {
    return material.HasProperty(name) ? material.GetFloat(name) : fallback;
}

int MaterialExtensions::GetInt(const PropertyBlock& material, PropertyId name, int fallback) {
    // Whole numbers are read through the float getter and then converted.
    return material.HasProperty(name) ? ToInt(material.GetFloat(name)) : fallback;
}

// Only 1 is true: a property that holds 2 gives false. The fallback passes through GetInt as 0 or
// 1 and comes out unchanged.
bool MaterialExtensions::GetBool(const PropertyBlock& material, PropertyId name, bool fallback) {
    return GetInt(material, name, fallback) == 1;
}

std::shared_ptr<Texture> MaterialExtensions::GetTexture(const PropertyBlock& material, PropertyId name,
                                                        std::shared_ptr<Texture> fallback) {
    // The fallback stands in for a missing property only. One that is present but holds no texture
    // gives null.
    return material.HasProperty(name) ? material.GetTexture(name) : std::move(fallback);
}

std::shared_ptr<Mesh> MeshExtensions::Copy(const Mesh& mesh, std::string name) {
    auto copy = std::make_shared<Mesh>(mesh.Data());
    // A copy of "Rock" is called "Rock(Clone)" unless the caller names it.
    copy->SetAssetName(name.empty() ? mesh.AssetName() + "(Clone)" : std::move(name));
    return copy;
}

// The mesh is emptied in place, so whatever else uses the same mesh loses its shape too. Null is
// ignored.
void MeshExtensions::Reset(Mesh* mesh) {
    if (mesh) mesh->Edit().Clear();
}

int MeshExtensions::GetTriangleCount(const Mesh& mesh) {
    return mesh.Data().TriangleCount();
}

float TextureExtensions::GetAspectRatio(const Texture& texture) {
    // The casts keep the fraction: 4 by 8 gives 0.5, where whole numbers would give 0.
    return texture.Height() == 0 ? 0 : static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

// The new texture is built from the pixels, and no name is set on it here, unlike in
// MeshExtensions::Copy.
std::shared_ptr<Texture> TextureExtensions::GetCopy(const Texture& texture) {
    return std::make_shared<Texture>(texture.Pixels());
}

}  // namespace Orv
