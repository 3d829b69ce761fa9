#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace Orv {

/// What this run of the game was told from outside. A project service.
struct LaunchSettings : Engine::Object {
    std::filesystem::path dataFolder;  ///< The player's own files.
    std::string serverUrl;             ///< Without a closing "/".
    std::string signingKey;
    std::string platformAccount;   ///< Who is signed in to the platform on this device; empty where there is no platform sign-in.
    bool isServerEmbedded = true;  ///< The game server and the room service run inside this process.
    bool keepsWindow = false;      ///< The command line chose the window, so start-up leaves it alone.
    bool areProfileFilesUnusable = false;  ///< The embedded server cannot keep anything, so the game must not begin.
    bool isSigningKeyMissing = false;      ///< Another server was named without its signing key, so the game must not begin.
    std::filesystem::path signingKeyFile;  ///< Where the key of another server may be kept, besides the environment.
    std::filesystem::path profileFile;     ///< The embedded server's database.
    std::string profileFileProblem;        ///< Why it could not be used, or why it was found damaged and set aside.
    /// A new device id of the guest who played last on the embedded server, for a start that lost the settings file; empty
    /// when there is none. Not set for another server, which cannot tell one guest from another.
    std::function<std::string()> findLastGuest;
};

}  // namespace Orv
