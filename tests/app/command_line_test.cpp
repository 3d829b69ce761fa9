/*
 * Checks the command line from two sides. The kept help file and the launcher script are held
 * against what CommandLineHelp() returns, and ReadCommandLine is run over a table of argument
 * lists. Which and RunShell serve the launcher's test, which runs the real script in a real shell
 * with a search path of two links.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/assets/checkout.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "support/engine_temporary_folder.h"

namespace Orv {
namespace {

/// The program of that name that the search path finds.
std::filesystem::path Which(const std::string& name) {
    // Folders are tried in the order of PATH, so the first match wins, as it does in a shell.
    for (const std::string& folder : Engine::Split(std::getenv("PATH"), ':')) {
        if (std::filesystem::exists(std::filesystem::path(folder) / name)) return std::filesystem::path(folder) / name;
    }
    return {};
}

/// What the command writes to either stream, and its exit status.
std::pair<std::string, int> RunShell(const std::string& command) {
    // The pipe carries standard output alone, so the shell is told to send the error stream there
    // too.
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    std::array<char, 4096> chunk{};
    std::size_t read = 0;
    do {
        read = std::fread(chunk.data(), 1, chunk.size(), pipe);
        output.append(chunk.data(), read);
    } while (read > 0);
    // pclose waits for the shell and gives its wait status, not the bare exit code: 0 stays 0, but
    // an exit of 1 comes back as 256.
    return {output, pclose(pipe)};
}

TEST(CommandLine, TheLaunchersCopyOfTheHelpIsTheGamesOwn) {
    // run.sh prints this file, so that its --help needs no build; a changed option must change it too.
    const auto kept = Engine::ReadWholeFile(Engine::CheckoutFolder() / "tools" / "brakmoor_help.txt");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, CommandLineHelp()) << "write the new text with: build/dev/brakmoor --help > tools/brakmoor_help.txt";
}

TEST(CommandLine, TheLauncherAnswersItsHelpOnAMachineThatHasNothingToBuildWith) {
    // Nothing but the shell and the two tools that the help itself takes: no package manager, no compiler, no CMake.
    const Testing::TemporaryFolder bare;
    // This folder becomes the launcher's whole PATH, which is why bash itself is named below by
    // its full path.
    for (const char* tool : {"cat", "dirname"}) std::filesystem::create_symlink(Which(tool), bare / tool);
    const auto [output, status] = RunShell(fmt::format("PATH='{}' '{}' '{}' --help", bare.Path().string(), Which("bash").string(),
                                                       (Engine::CheckoutFolder() / "run.sh").string()));
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("--build-only"), std::string::npos) << output;
    // Searched for rather than compared, so that the launcher may print lines of its own around
    // the help, but the help must appear in one unbroken piece.
    EXPECT_NE(output.find(CommandLineHelp()), std::string::npos) << output;
}

TEST(CommandLine, ReadsTheWindowAndTheServerAndStopsAtABadValue) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> exitCode;
        bool isWindowed;
        std::optional<glm::ivec2> size;
        std::string server;
    };
    const Case cases[] = {
        {{"brakmoor"}, std::nullopt, false, std::nullopt, ""},
        {{"brakmoor", "--windowed", "--size", "1280x720"}, std::nullopt, true, glm::ivec2(1280, 720), ""},
        {{"brakmoor", "--server", "http://192.168.1.20:8470"}, std::nullopt, false, std::nullopt, "http://192.168.1.20:8470"},
        {{"brakmoor", "--size", "12x7"}, 105, false, std::nullopt, ""},
        {{"brakmoor", "--server", "ftp://host"}, 105, false, std::nullopt, ""},
        {{"brakmoor", "--help"}, 0, false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::string shown = fmt::format("{}", fmt::join(c.arguments, " "));
        // The third argument holds the options to start from. No case names a data folder, so
        // "profile" must come through unchanged.
        const CommandLine line =
            ReadCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), {.dataFolder = "profile"});
        EXPECT_EQ(line.exitCode, c.exitCode) << shown;
        // A line that ends the program has its exit code compared and nothing else, so the other
        // columns of those rows are only fillers.
        if (line.exitCode) continue;
        EXPECT_EQ(line.options.isWindowed, c.isWindowed) << shown;
        EXPECT_EQ(line.options.windowSize, c.size) << shown;
        EXPECT_EQ(line.options.serverUrl, c.server) << shown;
        EXPECT_EQ(line.options.dataFolder, "profile") << shown;
    }
}

}  // namespace
}  // namespace Orv
