#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace Orv {

namespace ExtensionMethods {

/// "mm:ss", with the hours in front from an hour on: 3725 gives "01:02:05".
std::string ToTime(int seconds);
/// Cut towards zero; an infinite value counts as the smallest int.
std::string ToTime(float seconds);
/// Two digits at least: a "0" goes before any number up to 9, negative ones too.
std::string TimeFormat(int number);

}  // namespace ExtensionMethods

namespace HelpTools {

/// Whole seconds of the wall clock since the start of 1970, in UTC.
std::uint64_t GetCurrentTimestamp();

}  // namespace HelpTools

/// These count from the start of 1971, not 1970, as the stored times that they read do.
namespace MiscTools {

/// Whole seconds, rounded down.
double ConvertToUnixTimestamp(const Engine::DateTime& date);
/// In UTC.
Engine::DateTime ConvertFromUnixTimestamp(double seconds);
/// In the device's time zone unless `toUtc`.
Engine::DateTime TimestampToDate(double seconds, bool toUtc);

}  // namespace MiscTools
}  // namespace Orv
