#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace Orv {

/// The soldier whom the embedded server made for this machine and who played on it last.
struct MachineSoldier {
    std::string nickName;  ///< Empty when the server has made nobody for this machine.
    std::string device;    ///< A new device id of his; empty when he signs in with an e-mail account instead.
};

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
    /// For a start that lost the settings file: whom the embedded server knows as this machine's. Not set for another
    /// server, which cannot tell one machine from another.
    std::function<MachineSoldier()> findMachineSoldier;
};

}  // namespace Orv
