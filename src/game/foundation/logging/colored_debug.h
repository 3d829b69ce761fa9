#pragma once

#include <span>

#include "game/foundation/prelude.h"

/// One-off lines in colour. The context is the object that a line is about, if any.
namespace Orv::ColoredDebug {

/// The whole line in one colour, after the time of day.
void Log(std::string_view message, const Object* context, Color color);
/// The pieces in square brackets take the colours in turn.
void Log(std::string_view message, const Object* context, std::span<const std::string> colors);

}  // namespace Orv::ColoredDebug
