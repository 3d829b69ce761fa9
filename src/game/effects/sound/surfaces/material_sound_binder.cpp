#include "game/effects/sound/surfaces/material_sound_binder.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace Orv {

void MaterialSounds::Describe(Fields& fields) {
    fields.Required("materials", materials);
    DescribeClips(fields, soundsSet);
}

void MaterialSoundsGroup::Describe(Fields& fields) {
    fields.Required("soundEvent", soundEvent);
    shared.Describe(fields);
    fields.Required("materialBinders", materialBinders);
}

void MaterialSoundBinder::Describe(Fields& fields) {
    fields.Required("materialSounds", materialSounds);
    fields.Optional("defaultMaterial", defaultMaterial);
}

std::shared_ptr<AudioClip> MaterialSoundData::GetRandomClipNoRepeats() {
    if (m_notPlayedClips.empty()) m_notPlayedClips = m_set.clips;
    const auto clip = Random::Presentation().Pick(m_notPlayedClips);
    std::erase(m_notPlayedClips, clip);
    return clip;
}

}  // namespace Orv
