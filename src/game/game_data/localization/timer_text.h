#pragma once

#include <cstdint>
#include <string>

namespace Orv {

/// A duration in its two largest units: "1d 1h". Trimmed, a blank parts number and unit, and a second part of 0 is left out.
std::string GetTimerString(std::int64_t seconds, bool trimmedResult = false);

}  // namespace Orv
