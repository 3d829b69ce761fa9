/*
 * Checks the push service by what it leaves in the analytics report, a file with one JSON record
 * to a line. The fixture's start already brings the service to register, so the tests find those
 * records waiting and compare counts before and after a step, instead of expecting an empty
 * report.
 */
#include <ranges>

#include "engine/storage/files.h"
#include "game/foundation/events/dispatcher.h"
#include "game/social/push/push_woosh.h"
#include "social_fixture.h"

namespace Orv {
namespace {

/// The game's own push service, as the project binds it, writing to the data folder's report.
class PushTest : public SocialTest {
protected:
    PushWoosh& Push() { return dynamic_cast<PushWoosh&>(Get<IPushWoosh>()); }

    // Pieces that don't parse, such as the empty one after a final line break, are skipped, and a
    // missing file reads as no lines.
    std::vector<Json> Lines(std::string_view kind) const {
        std::vector<Json> lines;
        const std::string content = ReadWholeFile(AnalyticsReport::DefaultFile()).value_or("");
        for (const auto line : std::views::split(content, '\n')) {
            auto parsed = Json::Parse(std::string_view(line.begin(), line.end()));
            if (parsed && (*parsed)["service"].AsString("") == "push" && (*parsed)["kind"].AsString("") == kind)
                lines.push_back(std::move(*parsed));
        }
        return lines;
    }
    // The last record of that name wins, and no record gives an empty text. Values that aren't
    // strings are dumped, so a number can be compared with to_string.
    std::string Tag(std::string_view name) const {
        std::string value;
        for (const Json& line : Lines("tag"))
            if (line["name"].AsString("") == name)
                value = line["value"].IsString() ? line["value"].AsString() : line["value"].Dump();
        return value;
    }
};

TEST_F(PushTest, RegistersOnceTheOptionsHaveComeAndTagsThePlayerAsHeWasThen) {
    ASSERT_TRUE(Push().IsInitialized());
    ASSERT_EQ(Lines("register").size(), 1u);
    EXPECT_EQ(Lines("initialize")[0]["applicationCode"].AsString("").size(), 11u);
    EXPECT_EQ(Tag("playerId"), std::to_string(Me().ID()));
    EXPECT_EQ(Tag("playerLevel"), std::to_string(Me().LevelCalculator().Level()));
    EXPECT_EQ(Tag("region"), Me().Region());
    EXPECT_EQ(Lines("userId")[0]["userId"].AsString(""), std::to_string(Me().ID()));

    const std::size_t tags = Lines("tag").size();
    // The experience changes on the server and the profile is fetched again, yet no new tag may
    // appear: tags belong to the moment of registration.
    EditMe([](Backend::Player& player) { player.profile["Experience"] = kVeteranExperience; });
    EXPECT_EQ(Lines("tag").size(), tags);

    Push().Client()->Deliver(R"({"title":"Double silver tonight"})");
    EXPECT_EQ(Push().NotificationString(), R"({"title":"Double silver tonight"})");
}

TEST_F(PushTest, AFailedRegistrationAfterAGoodOneLeavesTheErrorAndNoTags) {
    const std::size_t tags = Lines("tag").size();
    // The registration made at start succeeded, so this failure has to take back the initialized
    // state as well as replace the token's text.
    Push().OnRegistrationFailed("no network");
    EXPECT_FALSE(Push().IsInitialized());
    EXPECT_NE(Push().TokenString().find("no network"), std::string::npos);
    EXPECT_EQ(Lines("tag").size(), tags);
}

}  // namespace
}  // namespace Orv
