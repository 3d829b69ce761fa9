#include <fstream>
#include <sstream>

#include "engine/storage/files.h"
#include "game/debug/console/realtime_debug.h"
#include "support/engine_world.h"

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

TEST_F(LogFileTest, HoldsOneLineAnEntryAndANamedCallStackOnlyAfterAnError) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("log-file-test-{}.txt", ::getpid());
    {
        const RealtimeDebug debug(file);
        Log::Info("<color=#5BCB6B>Loaded</color>\nthe map");
        Log::Warning("slow frame");
        Log::Error("lost the <b>link</b>");
    }
    const std::vector<std::string> lines = LinesOf(file);
    std::filesystem::remove(file);

    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Loaded the map");
    EXPECT_EQ(lines[1], "[warning] slow frame");
    EXPECT_EQ(lines[2], "[error] lost the link");
    bool namesOurCode = false;
    for (std::size_t index = 3; index < lines.size(); ++index) {
        EXPECT_THAT(lines[index], StartsWith("    at "));
        EXPECT_THAT(lines[index], Not(HasSubstr("_ZN")));
        namesOurCode |= lines[index].find("Orv::RealtimeDebug::OnLine") != std::string::npos;
    }
    EXPECT_TRUE(namesOurCode) << lines[3];
    errors.clear();
}

}  // namespace
}  // namespace Orv
