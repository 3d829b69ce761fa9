#pragma once

#include <cstdint>

namespace Backend {

class Call;

inline constexpr std::int64_t kSecondsPerWeek = 7 * 86'400;

/// Tournaments end on Mondays at midnight, UTC.
std::int64_t EndOfWeek(std::int64_t now);
/// The number of the week, from Monday to Monday, that holds this Unix time: the first whole week of 1970 is 0.
std::int64_t WeekNumber(std::int64_t time);

/// Brings the calling player up to the present: a new day, finished upgrades, whatever has run out. Nothing runs between
/// requests, so a handler that reads or changes any of these calls this first.
void CatchUp(Call& call);

}  // namespace Backend
