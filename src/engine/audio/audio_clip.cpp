/*
 * Derives variants of a clip by changing the seed and tuning of a copied recipe.
 */
#include "engine/audio/audio_clip.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Take(int number) const {
    constexpr float kDetuneStep = 0.015f;
    auto take = std::make_shared<AudioClip>();
    take->SetAssetName(AssetName());
    take->m_recipe = m_recipe;
    take->m_recipe.seed += number;
    // Take 3 is tuned by 0.955, take 4 by 1.06.
    take->m_recipe.tune *= 1 + kDetuneStep * static_cast<float>(number % 2 == 0 ? number : -number);
    return take;
}

}  // namespace Engine
