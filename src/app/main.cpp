#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/app.h"
#include "engine/assets/checkout.h"
#include "engine/http/url.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"

int main(int argc, char** argv) try {
    Orv::AppOptions options{.dataFolder = Engine::UserDataFolder("brakmoor")};
    std::string size;

    CLI::App arguments("Brakmoor, a team shooter.", "brakmoor");
    arguments.set_version_flag("--version", std::string(Engine::BuildVersion()));
    arguments.add_flag("--windowed", options.isWindowed, "Play in a window");
    arguments.add_option("--size", size, "Play in a window of this size")->type_name("WxH")->check([](const std::string& text) {
        // The desktop makes a window no smaller than its least, whatever was asked.
        const auto asked = Orv::ParseWindowSize(text);
        if (asked && asked->x >= Engine::kLeastWindowWidth && asked->y >= Engine::kLeastWindowHeight) return std::string();
        return fmt::format("expected a width from {0} and a height from {1} up to {2} pixels, such as 1280x720",
                           Engine::kLeastWindowWidth, Engine::kLeastWindowHeight, Orv::kLargestWindowSide);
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
    CLI11_PARSE(arguments, argc, argv);
    options.windowSize = Orv::ParseWindowSize(size);

    Orv::App(std::move(options)).Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brakmoor: {}\n", error.what());
    Engine::ShowErrorBox("Brakmoor cannot start", error.what());
    return 1;
}
