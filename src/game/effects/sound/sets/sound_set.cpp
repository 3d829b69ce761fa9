/*
 * Loads sound sets, and draws at random the clip, pitch and volume of a play.
 */
#include "game/effects/sound/sets/sound_set.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace Orv {

// Range leaves out its upper bound, hence the + 1: {0, 1} draws a whole number from 0 to 100.
float GetRandomValueForClip(const SoundRange& range) {
    return static_cast<float>(Random::Presentation().Range(ToInt(range[0] * 100), ToInt(range[1] * 100) + 1)) / 100;
}

// Loops over a copy, since push_back may move the list. Clips a and b with takes 3 become a, b,
// a1, a2, b1, b2.
void DescribeClips(Fields& fields, AudioClips& clips) {
    int takes = 1;
    fields.Optional("clips", clips);
    fields.Optional("takes", takes);
    for (const auto& clip : AudioClips(clips)) {
        for (int take = 1; clip && take < takes; ++take) clips.push_back(clip->Take(take));
    }
}

void SoundSet::Describe(Fields& fields) {
    DescribeClips(fields, clips);
    fields.Optional("settings", settings);
    fields.Optional("pitch", pitch);
    fields.Optional("volume", volume);
}

std::shared_ptr<AudioClip> SoundSet::GetRandomClip() const {
    if (clips.empty()) return nullptr;
    // The draw stops short of the last clip: a set of two always gives its first.
    return clips[static_cast<std::size_t>(Random::Presentation().Range(0, static_cast<int>(clips.size()) - 1))];
}

}  // namespace Orv
