#pragma once

#include "engine/render/quality.h"

namespace Testing {

/// Enters a battle at 640x360, sets the quality preset `level` and pictures the same frame with the quality's `switched`
/// off and then on: the share of pixels that the switch changed.
double ShareThatASwitchChanges(int level, bool Engine::Quality::* switched);

}  // namespace Testing
