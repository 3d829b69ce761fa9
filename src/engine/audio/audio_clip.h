#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/synthesiser.h"

namespace Engine {

/// A sound, authored as a `SoundRecipe`. Its samples are made only when there is a device to play them on.
class AudioClip final : public Asset {
public:
    void Describe(Fields& fields) override { m_recipe.Describe(fields); }

    /// Seconds at pitch 1.
    float Length() const { return m_recipe.seconds; }
    const SoundRecipe& Recipe() const { return m_recipe; }

    /// The same sound made again, with other noise and slightly out of tune: lower for odd numbers, higher for even ones.
    std::shared_ptr<AudioClip> Take(int number) const;

private:
    SoundRecipe m_recipe;
};

using AudioClips = std::vector<std::shared_ptr<AudioClip>>;

}  // namespace Engine
