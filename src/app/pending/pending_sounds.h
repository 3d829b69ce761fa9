#pragma once

#include "game/contracts/effects/i_sounds.h"

namespace Orv {

/// Plays nothing, until the service is written.
class PendingSounds final : public SenderBase, public SubscriberBase, public ISounds {
public:
    void Play(int, const Parameters&, OnPlaying) override {}
    void Play(std::shared_ptr<AudioClip>, const Parameters&) override {}
};

}  // namespace Orv
