/*
 * Build-wide constants; the debug flag is false exactly when NDEBUG is defined.
 */
#pragma once

namespace Orv {

inline constexpr auto kProductName = "Brakmoor";

#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

}  // namespace Orv
