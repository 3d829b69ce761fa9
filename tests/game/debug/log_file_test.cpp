#include <fstream>
#include <sstream>

#include "engine/storage/files.h"
#include "game/debug/console/realtime_debug.h"
#include "support/engine_world.h"

namespace Orv {

/// A named frame of our own for the trace to show; the test's body has no name that a trace can read.
[[gnu::noinline]] void WriteALogLineAndAnError() {
    Log::Info("<color=#5BCB6B>Loaded</color>\nthe map");
    Log::Warning("slow frame");
    Log::Error("lost the <b>link</b>");
}

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LogFileTest : public Testing::WorldTest {};

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(LogFileTest, HoldsOneLineAnEntryAndANamedCallStackOnlyAfterAnError) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("log-file-test-{}.txt", ::getpid());
    {
        const RealtimeDebug debug(file);
        WriteALogLineAndAnError();
    }
    const std::vector<std::string> lines = LinesOf(file);
    std::filesystem::remove(file);

    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Loaded the map");
    EXPECT_EQ(lines[1], "[warning] slow frame");
    EXPECT_EQ(lines[2], "[error] lost the link");
    bool namesThisTest = false;
    for (std::size_t index = 3; index < lines.size(); ++index) {
        EXPECT_THAT(lines[index], StartsWith("    at "));
        EXPECT_THAT(lines[index], testing::AnyOf(HasSubstr("Orv::"), HasSubstr("Engine::"))) << "not our own frame";
        EXPECT_THAT(lines[index], Not(testing::AnyOf(HasSubstr("_ZN"), HasSubstr("<"), HasSubstr("(anonymous"))));
        namesThisTest |= lines[index].find("Orv::WriteALogLineAndAnError") != std::string::npos;
    }
    EXPECT_THAT(lines[3], Not(HasSubstr("RealtimeDebug"))) << "the trace begins where the line was written";
    EXPECT_TRUE(namesThisTest) << lines[3];
    errors.clear();
}

TEST_F(LogFileTest, KeepsTheLogOfTheLastRunBesideTheNewOne) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("log-file-runs-{}", ::getpid());
    std::filesystem::create_directories(folder);
    const auto file = folder / "Brakmoor.log";
    const auto previous = folder / "Brakmoor-previous.log";
    for (const char* run : {"first run", "second run", "third run"}) {
        const RealtimeDebug debug(file);
        Log::Info("{}", run);
    }
    const std::vector<std::string> last = LinesOf(file);
    const std::vector<std::string> before = LinesOf(previous);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(last, std::vector<std::string>{"third run"});
    EXPECT_EQ(before, std::vector<std::string>{"second run"});
}

}  // namespace
}  // namespace Orv
