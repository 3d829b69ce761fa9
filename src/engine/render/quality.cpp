/*
 * Fills the settings from a table per preset, and tells whether two settings need different shader
 * programs.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <tuple>

namespace Engine {

void Quality::SetLevel(int preset) {
    constexpr int kShadowMapSizes[] = {1536, 2048, 2048, 4096};
    constexpr int kPointLights[] = {0, 2, 4, 4};
    constexpr float kDetailDistances[] = {4, 18, 28, 60};
    constexpr float kParticleDensities[] = {0.5f, 0.75f, 1, 1};
    // Clamping comes first because the level indexes the tables: -1 gives Low and 9 gives Ultra.
    level = std::clamp(preset, 0, 3);
    shadowMapSize = kShadowMapSizes[level];
    pointLights = kPointLights[level];
    detailDistance = kDetailDistances[level];
    particleDensity = kParticleDensities[level];
    highlights = postProcessing = level >= 1;
    vertexLight = level == 0;
    softShadows = antiAliasing = level >= 2;
}

bool Quality::DrawsLike(const Quality& other) const {
    // Only whether there are point lights counts, so going from 2 to 4 is no difference, but from
    // 0 to 2 is.
    const auto programs = [](const Quality& quality) {
        return std::tuple(quality.level, quality.shadows, quality.softShadows, quality.highlights, quality.vertexLight,
                          quality.pointLights > 0, quality.postProcessing, quality.antiAliasing);
    };
    return programs(*this) == programs(other);
}

std::string_view Quality::LevelName() const {
    constexpr std::string_view kNames[] = {"Low", "Medium", "High", "Ultra"};
    // The level is a public field, so it may be out of range here.
    return kNames[std::clamp(level, 0, 3)];
}

}  // namespace Engine
