#pragma once

#include <optional>
#include <string>

#include "app/app_options.h"
#include "engine/core/log.h"

namespace Orv {

/// What the game's command line asks for.
struct CommandLine {
    AppOptions options;
    std::optional<int> exitCode;  ///< Set where the game stops before it starts: for its help, its version or a bad argument.
};

/// Reads the options that a player may give the game over `defaults`. Help, the version and errors are printed here.
CommandLine ReadCommandLine(int argc, const char* const* argv, AppOptions defaults);

/// Writes a line of the log to the terminal as a reader wants it there: without the markup that colours it on the screen.
void PrintPlainLogLine(Engine::LogLevel level, std::string_view text);

/// The list of the game's options, as `--help` prints it. The launcher prints the copy kept in its folder, since it answers
/// before anything is built.
std::string CommandLineHelp();

}  // namespace Orv
