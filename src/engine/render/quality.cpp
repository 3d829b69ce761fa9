#include "engine/render/quality.h"

#include <algorithm>

namespace Engine {

void Quality::SetLevel(int preset) {
    constexpr int kShadowMapSizes[] = {1536, 2048, 2048, 4096};
    constexpr int kPointLights[] = {0, 2, 4, 4};
    constexpr float kDetailDistances[] = {4, 18, 28, 60};
    constexpr float kParticleDensities[] = {0.5f, 0.75f, 1, 1};
    level = std::clamp(preset, 0, 3);
    shadowMapSize = kShadowMapSizes[level];
    pointLights = kPointLights[level];
    detailDistance = kDetailDistances[level];
    particleDensity = kParticleDensities[level];
    highlights = postProcessing = level >= 1;
    softShadows = antiAliasing = level >= 2;
}

std::string_view Quality::LevelName() const {
    constexpr std::string_view kNames[] = {"Low", "Medium", "High", "Ultra"};
    return kNames[std::clamp(level, 0, 3)];
}

}  // namespace Engine
