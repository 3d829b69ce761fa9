#pragma once

#include <functional>

#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Orv {

/// Plays sound effects, and sets the mixer's volumes. Screens reach it with `SoundRequestUI` [int id, bool stop].
class ISounds : public virtual ISender, public virtual ISubscriber {
public:
    /// Gets the source that plays, at once or when the clip has loaded; null when nothing does. Tie it with `WhileAlive`.
    using OnPlaying = std::function<void(AudioSource*)>;

    /// The parameters, all optional: an `AudioSource` of the caller's, a bool that lets the caller keep a pooled source (to loop
    /// it), and a `Vec3` position.
    virtual void Play(int id, const Parameters& parameters = {}, OnPlaying onPlaying = {}) = 0;
    /// Once. The parameters: a `SoundMixer` and a `Vec3` position.
    virtual void Play(std::shared_ptr<AudioClip> clip, const Parameters& parameters = {}) = 0;
};

}  // namespace Orv
