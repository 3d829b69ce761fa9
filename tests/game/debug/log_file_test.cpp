/*
 * Writes log lines while a RealtimeDebug is alive, then reads the file back and checks the text
 * and call stack of its entries. The writers stand in named namespaces outside the tests, so that
 * the stack has readable names to look for. In each test the debug object lives in an inner block
 * and is gone before the file is read.
 */
#include <fstream>
#include <sstream>

#include "engine/core/log_context.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/debug/console/realtime_debug.h"
#include "support/engine_world.h"

namespace Orv {

/// A named frame of our own for the trace to show; the test's body has no name that a trace can read.
[[gnu::noinline]] void WriteALogLineAndAnError(const Object& crate) {
    Log::Info("<color=#5BCB6B>Loaded</color> the map");
    {
        // Covers the warning alone. The block ends before the error, so " from Crate" must appear
        // on the second line and not on the third.
        const LogContext about(&crate);
        Log::Warning("slow frame");
    }
    Log::Error("lost the link");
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
    // Its full name reads "Http::Link::Fail() const". The trace must cut both the parameters and
    // the qualifier, down to "Http::Link::Fail".
    [[gnu::noinline]] void Fail() const { Engine::Log::Error("no answer"); }
};

}  // namespace Http

namespace Orv {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LogFileTest : public Testing::WorldTest {};

/// The file's entries, each the lines up to an empty one.
std::vector<std::vector<std::string>> EntriesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Starts with one open entry, and an empty line opens the next. The empty line after the last
    // entry therefore leaves an unused one, which is dropped at the end; an empty file gives no
    // entries at all.
    std::vector<std::vector<std::string>> entries(1);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            entries.emplace_back();
        } else {
            entries.back().push_back(line);
        }
    }
    if (entries.back().empty()) entries.pop_back();
    return entries;
}

TEST_F(LogFileTest, HoldsEachLineAsWrittenWithItsContextAndTheWholeCallStackButNoException) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("log-file-test-{}.txt", ::getpid());
    {
        const RealtimeDebug debug(file);
        WriteALogLineAndAnError(world.CreateObject("Crate"));
    }
    const std::vector<std::vector<std::string>> entries = EntriesOf(file);
    // Removed before the first ASSERT, which would leave the function and the file behind.
    std::filesystem::remove(file);

    ASSERT_EQ(entries.size(), 3u) << "an exception writes nothing";
    const std::string lines[] = {"<color=#5BCB6B>Loaded</color> the map", "slow frame from Crate", "lost the link"};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::vector<std::string>& entry = entries[index];
        ASSERT_GE(entry.size(), 2u) << index;
        EXPECT_EQ(entry[0], lines[index]);
        EXPECT_THAT(entry[1], Not(HasSubstr("RealtimeDebug"))) << "the trace begins where the line was written";
        bool namesTheWriter = false;
        for (std::size_t at = 1; at < entry.size(); ++at) {
            EXPECT_THAT(entry[at], StartsWith("    at "));
            EXPECT_THAT(entry[at], testing::AnyOf(HasSubstr("Orv::"), HasSubstr("Engine::"))) << "not our own frame";
            // "_ZN" begins a mangled C++ name, and the other two appear in template, lambda and
            // anonymous namespace names. Frames like these must be left out or made readable.
            EXPECT_THAT(entry[at], Not(testing::AnyOf(HasSubstr("_ZN"), HasSubstr("<"), HasSubstr("(anonymous"))));
            // One matching frame is enough, because other frames of our own may stand in the same
            // trace.
            namesTheWriter |= entry[at].find("Orv::WriteALogLineAndAnError") != std::string::npos;
        }
        EXPECT_TRUE(namesTheWriter) << index;
    }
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
        const std::vector<std::vector<std::string>> entries = EntriesOf(file);
        std::filesystem::remove(file);
        ASSERT_EQ(entries.size(), 1u) << writer;
        ASSERT_GE(entries[0].size(), 2u) << writer;
        EXPECT_EQ(entries[0][0], "no answer");
        // Compared in full and at the first frame, so neither a logger frame before the writer nor
        // anything after its name is accepted.
        EXPECT_EQ(entries[0][1], fmt::format("    at {}", writer)) << "the trace begins where the line was written";
    }
    errors.clear();
}

TEST_F(LogFileTest, ARunWritesTheFileAnewFromItsStart) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("log-file-runs-{}", ::getpid());
    std::filesystem::create_directories(folder);
    // The first line is the longer one, so writing over it without emptying the file would leave
    // its tail behind the second.
    for (const char* run : {"a first run that wrote a long line", "second run"}) {
        const RealtimeDebug debug(folder / "Brakmoor.log");
        Log::Info("{}", run);
    }
    const std::vector<std::vector<std::string>> entries = EntriesOf(folder / "Brakmoor.log");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].at(0), "second run");
    // The folder holds one file after two runs, so the earlier log is not kept under another name
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Orv
