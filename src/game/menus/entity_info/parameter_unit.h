#pragma once

#include <string>

#include "game/contracts/game_data/setting.h"

namespace Orv {

/// A parameter's figure as a player reads it: followed by its unit, where the parameter has one ("4.3 m/s").
std::string WithParameterUnit(Setting parameter, const std::string& figure);

}  // namespace Orv
