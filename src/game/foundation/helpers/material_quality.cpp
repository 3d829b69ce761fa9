/*
 * Swaps the materials of a world's mesh renderers for the variants that suit a quality level.
 * ChangeMaterialQuality hands each renderer to SwitchMaterials, which gets the wanted name from
 * GetMaterialName and looks for it under "Materials/". One map of variants serves the whole pass,
 * so a name shared by many renderers is loaded once.
 */
#include "game/foundation/helpers/material_quality.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

constexpr std::array<std::string_view, 3> kSuffixes = {"_mat", "_max", "_umax"};

/// Null for a material without such a variant.
using Variants = std::map<std::string, std::shared_ptr<Material>>;

void SwitchMaterials(Resources& resources, MeshRenderer& renderer, MaterialQualityLevel level, Variants& variants) {
    if (renderer.materials.empty()) return Log::Error("Shared materials of '{0}' is null!", renderer.Owner().Name());
    for (auto& material : renderer.materials) {
        if (!material) {
            Log::Error("currentMaterial == NULL! {}", renderer.Owner().Name());
            continue;
        }
        // A new name enters the map as null and stays so when nothing loads, so a missing variant
        // is not tried again and the renderer keeps its present material.
        const auto [entry, isNew] = variants.try_emplace(ExtensionMethods::GetMaterialName(level, material->AssetName()));
        if (isNew) entry->second = resources.TryLoad<Material>("Materials/" + entry->first);
        if (entry->second && entry->first != material->AssetName()) material = entry->second;
    }
}

}  // namespace

std::string ExtensionMethods::GetMaterialName(MaterialQualityLevel level, std::string_view name) {
    std::string variant = Replace(name, " (Instance)", "");
    // This must come before the level is used as an index into the suffixes.
    if (!IsDefined(level)) return variant;
    const std::string_view wanted = kSuffixes[static_cast<std::size_t>(level)];
    // For `MobileDefault`, "Rock_max (Instance)" becomes "Rock_max", then "Rock", then "Rock_mat".
    for (const std::string_view suffix : kSuffixes) {
        if (suffix != wanted) variant = Replace(variant, suffix, "");
    }
    return variant.append(wanted);
}

void ExtensionMethods::ChangeMaterialQuality(World& world, MaterialQualityLevel level) {
    Variants variants;
    for (const auto& renderer : world.FindComponents<MeshRenderer>())
        SwitchMaterials(world.GetResources(), *renderer, level, variants);
    Log::Info("Ready!");
}

}  // namespace Orv
