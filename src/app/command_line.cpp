/*
 * Turns the program's arguments into options laid over a set of defaults, and renders the same
 * options as help text. Both paths declare their options through one function, so the help can't
 * drift from what is accepted. Reading ends either with options to run on or with an exit code,
 * which the caller must look at first. The printer for log lines stands apart and shares no state
 * with the rest.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/assets/checkout.h"
#include "engine/canvas/text/markup.h"
#include "engine/http/url.h"
#include "engine/window/window.h"

namespace Orv {
namespace {

/// Declares every option of the game on `arguments`, each read into `options` or, for a window size, into `size`.
void DeclareOptions(CLI::App& arguments, AppOptions& options, std::string& size) {
    arguments.set_version_flag("--version", std::string(Engine::BuildVersion()));
    arguments.add_flag("--windowed", options.isWindowed, "Play in a window");
    // CLI11 takes an empty text from a check as acceptance and other text as the error to show.
    // The size stays text here and becomes numbers only after parsing.
    arguments.add_option("--size", size, "Play in a window of this size")->type_name("WxH")->check([](const std::string& text) {
        // The desktop makes a window no smaller than its least, whatever was asked.
        const auto asked = ParseWindowSize(text);
        // Text that can't be read as a size gives no value and falls through to the same message
        // as a size too small on either side.
        if (asked && asked->x >= Engine::kLeastWindowWidth && asked->y >= Engine::kLeastWindowHeight) return std::string();
        return fmt::format("expected a width from {0} and a height from {1} up to {2} pixels, such as 1280x720",
                           Engine::kLeastWindowWidth, Engine::kLeastWindowHeight, kLargestWindowSide);
    });
    arguments.add_option("--data-dir", options.dataFolder, "Where the profile and the settings are kept")->type_name("DIR");
    arguments.add_option("--server", options.serverUrl, "Play on this server instead of the built-in one")
        ->type_name("URL")
        ->check([](const std::string& text) { return Engine::IsWebAddress(text) ? "" : "expected an http or https address"; });
    arguments
        .add_option("--platform-account", options.platformAccount, "Offer the platform's sign-in, signed in as this account")
        ->type_name("NAME");
    arguments.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("brakmoor: {}\n", error.what()); });
}

constexpr auto kDescription = "Brakmoor, a team shooter.";
constexpr auto kProgram = "brakmoor";

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, AppOptions defaults) {
    // The declared options hold references into line.options and size, so both must live until
    // parsing is over. An option that the player leaves out keeps its default.
    CommandLine line{.options = std::move(defaults)};
    std::string size;
    CLI::App arguments(kDescription, kProgram);
    DeclareOptions(arguments, line.options, size);
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for help and version requests too. Here exit prints what each case needs
        // and returns 0 for those two, another number for a bad argument.
        line.exitCode = arguments.exit(error);
        return line;
    }
    line.options.windowSize = ParseWindowSize(size);
    return line;
}

std::string CommandLineHelp() {
    // Nothing is parsed here: the two locals only give the declarations something to refer to.
    AppOptions options;
    std::string size;
    CLI::App arguments(kDescription, kProgram);
    DeclareOptions(arguments, options, size);
    return arguments.help();
}

void PrintPlainLogLine(Engine::LogLevel level, std::string_view text) {
    Engine::Log::Print(level, Engine::StripMarkup(text));
}

}  // namespace Orv
