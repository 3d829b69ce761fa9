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
    Log::Exception(std::runtime_error("a null handle"));
}

}  // namespace Orv

namespace Http {

/// The server link's own namespace, whose frames are ours too.
[[gnu::noinline]] void FailARequest() {
    Engine::Log::Error("no answer");
}

/// A writer whose frame the compiler names with a qualifier after its parameters.
struct Link {
    [[gnu::noinline]] void Fail() const { Engine::Log::Error("no answer"); }
};

}  // namespace Http

namespace Orv {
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

TEST_F(LogFileTest, HoldsOneTimedLineAnEntryAndTheWholeCallStackOnlyAfterAnException) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("log-file-test-{}.txt", ::getpid());
    {
        const RealtimeDebug debug(file);
        WriteALogLineAndAnError();
    }
    std::vector<std::string> lines = LinesOf(file);
    std::filesystem::remove(file);

    ASSERT_GE(lines.size(), 5u);
    // Each entry begins with its time of day, to the millisecond.
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_THAT(lines[index], testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} .*")) << index;
        lines[index] = lines[index].substr(std::string_view("00:00:00.000 ").size());
    }
    EXPECT_EQ(lines[0], "Loaded the map");
    EXPECT_EQ(lines[1], "[warning] slow frame");
    // An error names where it was written, on its own line.
    EXPECT_EQ(lines[2], "[error] lost the link (at Orv::WriteALogLineAndAnError)");
    EXPECT_THAT(lines[3], StartsWith("[exception] "));
    bool namesThisTest = false;
    for (std::size_t index = 4; index < lines.size(); ++index) {
        EXPECT_THAT(lines[index], StartsWith("    at "));
        EXPECT_THAT(lines[index], testing::AnyOf(HasSubstr("Orv::"), HasSubstr("Engine::"))) << "not our own frame";
        EXPECT_THAT(lines[index], Not(testing::AnyOf(HasSubstr("_ZN"), HasSubstr("<"), HasSubstr("(anonymous"))));
        namesThisTest |= lines[index].find("Orv::WriteALogLineAndAnError") != std::string::npos;
    }
    EXPECT_THAT(lines[4], Not(HasSubstr("RealtimeDebug"))) << "the trace begins where the line was written";
    EXPECT_TRUE(namesThisTest) << lines[4];
    errors.clear();
}

TEST_F(LogFileTest, AnErrorNamesTheFunctionThatWroteItInAnyOfOurNamespacesAndOfAnyQualifier) {
    const std::pair<void (*)(), const char*> cases[] = {
        {Http::FailARequest, "Http::FailARequest"},
        {[] { Http::Link().Fail(); }, "Http::Link::Fail"},
    };
    for (const auto& [write, writer] : cases) {
        const auto file = std::filesystem::temp_directory_path() / fmt::format("log-file-writer-{}.txt", ::getpid());
        {
            const RealtimeDebug debug(file);
            write();
        }
        const std::vector<std::string> lines = LinesOf(file);
        std::filesystem::remove(file);
        ASSERT_EQ(lines.size(), 1u) << writer;
        EXPECT_THAT(lines[0], testing::EndsWith(fmt::format("[error] no answer (at {})", writer)));
    }
    errors.clear();
}

TEST_F(LogFileTest, KeepsTheLogsOfTheLastThreeRunsBesideTheNewOne) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("log-file-runs-{}", ::getpid());
    std::filesystem::create_directories(folder);
    for (const char* run : {"first run", "second run", "third run", "fourth run", "fifth run"}) {
        const RealtimeDebug debug(folder / "Brakmoor.log");
        Log::Info("{}", run);
    }
    const auto textOf = [&](const char* name) {
        const std::vector<std::string> lines = LinesOf(folder / name);
        return lines.size() == 1 ? lines[0].substr(std::string_view("00:00:00.000 ").size())
                                 : fmt::format("{} lines", lines.size());
    };
    EXPECT_EQ(textOf("Brakmoor.log"), "fifth run");
    EXPECT_EQ(textOf("Brakmoor-previous.log"), "fourth run");
    EXPECT_EQ(textOf("Brakmoor-previous-2.log"), "third run");
    EXPECT_EQ(textOf("Brakmoor-previous-3.log"), "second run");
    EXPECT_FALSE(std::filesystem::exists(folder / "Brakmoor-previous-4.log"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Orv
