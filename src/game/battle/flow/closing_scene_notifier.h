#pragma once

#include "engine/scene/component.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

/// Announces that its scene is closing.
class ClosingSceneNotifier final : public Component {
    void OnDestroyed() override { Dispatcher::Send(EventId::BeforeClosingTheScene); }
};

}  // namespace Orv
