/*
 * Starts the game with a data folder that lies below an ordinary file, where no folder can be
 * made, and checks that the error names both that folder and the option for choosing another.
 */
#include "engine/storage/files.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using UnusableFolder = GameTest;

TEST_F(UnusableFolder, StopsTheStartWithTheWayToAnother) {
    const std::filesystem::path file = options.dataFolder / "taken";
    Engine::WriteWholeFile(file, "a file, not a folder\n");
    options.dataFolder = file / "profile";
    try {
        Game();
        // Reached only if the constructor returns.
        ADD_FAILURE() << "the game started in a folder below a file";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, testing::HasSubstr("Cannot use the folder " + options.dataFolder.string()));
        EXPECT_THAT(message, testing::HasSubstr("Name another folder for the profile and the settings with --data-dir"));
    }
}

}  // namespace
}  // namespace Testing
