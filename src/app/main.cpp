/*
 * Sets up logging, reads the arguments and runs the game, turning a standard exception from any of
 * these steps into a message on the terminal, an error box and exit code 1.
 */
#include <fmt/format.h>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"

int main(int argc, char** argv) try {
    // Comes first so that lines logged while the arguments are read already go through this
    // printer.
    Engine::Log::SetHandler(Orv::PrintPlainLogLine);
    Orv::CommandLine line = Orv::ReadCommandLine(argc, argv, {.dataFolder = Engine::UserDataFolder("brakmoor")});
    if (line.exitCode) return *line.exitCode;
    Orv::App(std::move(line.options)).Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brakmoor: {}\n", error.what());
    Engine::ShowErrorBox("Brakmoor cannot start", error.what());
    return 1;
}
