#include "engine/core/crash_keeper.h"

#include <csignal>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/engine_temporary_folder.h"

namespace Engine {
namespace {

TEST(CrashKeeper, LeavesAReportOfAnUncaughtExceptionForTheNextRunAndListsOnlyItsOwnFiles) {
    Testing::TemporaryFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CrashKeeper::KeepIn(folder.Path());
        try {
            throw std::runtime_error("the map has no spawn points");
        } catch (...) {
            // As the runtime does for an exception that leaves main.
            std::terminate();
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    WriteWholeFile(folder / "notes.txt", "not a report");
    WriteWholeFile(folder / "crash-soon.txt", "not a report either");
    CrashKeeper::KeepIn(folder.Path());
    const auto kept = CrashKeeper::Kept();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, "Ended on an exception that nobody caught: the map has no spawn points");
    EXPECT_EQ(kept[0].time.size(), std::string_view("2026-12-28 21:40:00").size());
    CrashKeeper::Delete(kept[0]);
    EXPECT_TRUE(CrashKeeper::Kept().empty());
}

TEST(CrashKeeper, LeavesTheCallsThatLedToAFaultUnderItsLine) {
    Testing::TemporaryFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A sanitizer's handler would take the fault first.
        std::signal(SIGSEGV, SIG_DFL);
        CrashKeeper::KeepIn(folder.Path());
        std::raise(SIGSEGV);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    CrashKeeper::KeepIn(folder.Path());
    const auto kept = CrashKeeper::Kept();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].text.starts_with("Fatal signal: segmentation fault\n")) << kept[0].text;
    // The program's own file is named on the lines of its calls, with where in it each one was.
    EXPECT_NE(kept[0].text.find("engine_tests("), std::string::npos) << kept[0].text;
}

}  // namespace
}  // namespace Engine
