/*
 * Checks that a window reports an address whose opener started but then failed. The fixture puts a
 * small script named xdg-open in front of PATH, the window runs it, and NotOpened polls the window
 * until the event urlNotOpened arrives or the time is up.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "support/engine_temporary_folder.h"

namespace Engine {
namespace {

/// Puts a desktop opener of the test's own first on the search path, one that ends with `exitCode`.
class UrlOpener : public testing::Test {
protected:
    void UseOpener(int exitCode) {
        const auto program = folder / "xdg-open";
        WriteWholeFile(program, fmt::format("#!/bin/sh\nexit {}\n", exitCode));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("PATH", (folder.Path().string() + ":" + m_path).c_str(), 1);
    }
    ~UrlOpener() override { setenv("PATH", m_path.c_str(), 1); }

    /// The addresses that the window told of as not opened, within a second.
    std::vector<std::string> NotOpened(Window& window) {
        std::vector<std::string> told;
        window.urlNotOpened.Subscribe(window, [&](const std::string& url) { told.push_back(url); });
        Input input;
        // 100 polls of 10 ms make the second. A failure ends the wait early, while a success has
        // to sit through all of it.
        for (int poll = 0; poll < 100 && told.empty(); ++poll) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            window.Poll(input);
        }
        return told;
    }

    Testing::TemporaryFolder folder;

private:
    // Read as the fixture is built, before UseOpener changes PATH, so that the destructor can put
    // it back.
    std::string m_path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
};

TEST_F(UrlOpener, TellsOfAnAddressThatTheOpenerFailedOnAfterItStarted) {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window({.isHeadless = false});
    UseOpener(3);
    // True says only that the opener was started; its exit code 3 comes to light later, in Poll.
    EXPECT_TRUE(window.OpenUrl("https://brakmoor.example/help"));
    EXPECT_EQ(NotOpened(window), std::vector<std::string>{"https://brakmoor.example/help"});

    UseOpener(0);
    EXPECT_TRUE(window.OpenUrl("https://brakmoor.example/ok"));
    EXPECT_TRUE(NotOpened(window).empty());
}

}  // namespace
}  // namespace Engine
