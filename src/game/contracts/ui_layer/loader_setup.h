#pragma once

namespace Orv {

/// What the first screen is set up with: what was there before it opened.
struct LoaderSetup {
    bool isPreloaded = false;     ///< The content.
    bool versionMatches = false;  ///< The server's version.
};

}  // namespace Orv
