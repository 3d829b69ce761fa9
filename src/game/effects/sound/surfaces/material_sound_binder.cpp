/*
 * Loads the authored table of surface sounds, and deals out the clips of one event on one surface
 * in random rounds. The constructor strips repeated clips first, so a round is as long as the set
 * has distinct clips.
 */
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

MaterialSoundData::MaterialSoundData(SoundSet set) : m_set(std::move(set)) {
    AudioClips unique;
    for (const auto& clip : m_set.clips) {
        if (std::ranges::find(unique, clip) == unique.end()) unique.push_back(clip);
    }
    m_set.clips = std::move(unique);
}

std::shared_ptr<AudioClip> MaterialSoundData::GetRandomClipNoRepeats() {
    if (m_notPlayedClips.empty()) m_notPlayedClips = m_set.clips;
    const auto clip = Random::Presentation().Pick(m_notPlayedClips);
    // Erases by value, which removes just the drawn clip because the set has no duplicates. After
    // the last one the next call refills, so that clip may come twice in a row.
    std::erase(m_notPlayedClips, clip);
    return clip;
}

}  // namespace Orv
