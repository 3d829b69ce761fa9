#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace Orv {

/// A document that a test writes out by hand; one that does not parse fails where it is read.
inline Engine::Json Parsed(std::string_view text) {
    return Engine::Json::Parse(text).value();
}

}  // namespace Orv
