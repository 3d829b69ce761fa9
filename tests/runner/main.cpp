#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "runner/playthrough.h"
#include "runner/screen_steps.h"

namespace {

/// Prints what is on the screen and takes its picture, into `shots/` of the working folder when no folder was given.
void ReportScreen(Testing::Playthrough& play, const std::string& name) try {
    fmt::print(stderr, "{}\n", Testing::DescribeScreen(play));
    play.log.TakeErrors("");
    if (play.shotFolder.empty()) play.shotFolder = std::filesystem::path("shots") / name;
    play.Play("shot failure");
} catch (const std::exception& failure) {
    fmt::print(stderr, "  no picture: {}\n", failure.what());
}

/// Plays the scenario that the arguments name; gives the process's exit status.
int PlayScenario(int argc, char** argv) {
    Testing::Playthrough play;
    std::filesystem::path file;
    std::string size;

    CLI::App arguments("Plays a scenario against the real game on a virtual clock.", "brakmoor-scenario");
    arguments.add_option("file", file, "The scenario")->required()->check(CLI::ExistingFile);
    arguments.add_option("--shots", play.shotFolder, "Where pictures go; without it only a failure takes one")->type_name("DIR");
    arguments.add_option("--seed", play.options.seed, "Of all chance")->type_name("N");
    arguments.add_option("--data-dir", play.options.dataFolder, "Keep the profile here, not in a temporary folder")
        ->type_name("DIR");
    arguments.add_flag("--no-battle", play.refusesBattle, "Fail if the game goes into a battle");
    arguments.add_option("--server", play.options.serverUrl, "Play on this server")->type_name("URL");
    arguments.add_option("--size", size, "Of the window")->type_name("WxH")->check([](const std::string& text) {
        return Orv::ParseWindowSize(text) ? "" : "expected a size such as 1280x720";
    });
    CLI11_PARSE(arguments, argc, argv);
    play.options.windowSize = Orv::ParseWindowSize(size);
    const std::string name = fmt::format("{}.{}", file.stem().string(), play.options.seed.value_or(1));
    // Several scenarios may play at once under one BRAKMOOR_SHOTS, so each takes a folder of its own there.
    if (arguments.count("--shots") == 0 && !play.shotFolder.empty()) play.shotFolder /= name;

    try {
        play.Play(Engine::ReadWholeFile(file).value_or(""));
        play.Quit();
        play.Play("");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", file.string(), failure.what());
        if (play.IsRunning()) ReportScreen(play, name);
        return 1;
    }
    fmt::print("{}: passed\n", file.string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) try { return PlayScenario(argc, argv); } catch (const std::exception& failure) {
    fmt::print(stderr, "brakmoor-scenario: {}\n", failure.what());
    return 1;
}
