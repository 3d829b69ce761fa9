#pragma once

#include "game/contracts/effects/i_music_dispatcher.h"

namespace Orv {

/// Plays nothing, until the service is written.
class PendingMusicDispatcher final : public SenderBase, public SubscriberBase, public IMusicDispatcher {};

}  // namespace Orv
