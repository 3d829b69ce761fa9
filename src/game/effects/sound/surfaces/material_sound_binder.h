#pragma once

#include "game/contracts/effects/i_global_sound_system.h"
#include "game/effects/sound/sets/sound_set.h"

namespace Orv {

/// The clips of one event on some surfaces.
struct MaterialSounds {
    void Describe(Fields& fields);

    std::vector<std::string> materials;
    AudioClips soundsSet;
};

/// The sounds of one event, by surface.
struct MaterialSoundsGroup {
    void Describe(Fields& fields);

    SoundEvents soundEvent = SoundEvents::SoldierStep;
    SoundSet shared;  ///< The output and the bounds of all its surfaces.
    std::vector<MaterialSounds> materialBinders;
};

/// An authored table of surface sounds.
struct MaterialSoundBinder final : Asset {
    void Describe(Fields& fields) override;

    std::vector<MaterialSoundsGroup> materialSounds;
    std::string defaultMaterial;
};

/// The sound of one event on one surface in a running battle.
class MaterialSoundData {
public:
    /// A clip listed twice counts once.
    explicit MaterialSoundData(SoundSet set);

    const SoundSet& Set() const { return m_set; }
    /// Every clip comes once before any comes again.
    std::shared_ptr<AudioClip> GetRandomClipNoRepeats();

private:
    SoundSet m_set;
    AudioClips m_notPlayedClips;
};

}  // namespace Orv
