/*
 * Drives the feedback page and its send address through the test server, then reads the feedback
 * table directly to see what was stored. Answers to the player are judged by the text of the
 * returned page, and storage by the rows, so a message that is refused on the page but still
 * written would fail. The tests move the fixture's clock, `now`, to pass from one day's allowance
 * to the next.
 */
#include <gmock/gmock.h>

#include "backend/rules/catalogue.h"
#include "support/backend_fixture.h"

namespace Backend {
namespace {

using testing::HasSubstr;

class Feedback : public BackendTest {
protected:
    std::string Send(TestClient& who, const std::string& message) {
        return server.Post("/public/profile/feedback/send", EncodeForm({{"token", who.token}, {"message", message}}), "").body;
    }
    /// The messages that the server keeps, oldest first, as player and text.
    std::vector<std::pair<std::int64_t, std::string>> Kept() {
        std::vector<std::pair<std::int64_t, std::string>> kept;
        // The rows are read inside a server call, which lends its database handle; ids rise with
        // each insert, so their order is the order of arrival.
        server.Run("", "", [&](Call& call) {
            for (const SqlRow& row : call.Db().Rows("SELECT player, message FROM feedback ORDER BY id"))
                kept.emplace_back(row.Int(0), row.Text(1));
        });
        return kept;
    }
    std::int64_t Id(TestClient& who) { return who.Stored().id; }
};

TEST_F(Feedback, TheHelpPageSendsWhatThePlayerWroteAndTheServerKeepsIt) {
    const std::string page = server.Get("/public/profile/feedback", "token=" + client.token).body;
    EXPECT_THAT(page, HasSubstr("<h1>Feedback</h1>"));
    EXPECT_THAT(page, HasSubstr("action='/public/profile/feedback/send'"));
    EXPECT_THAT(page, HasSubstr("<textarea name=message maxlength=2000"));

    EXPECT_THAT(Send(client, "  The depot needs more cover.\nAnd <b>louder</b> steps.  "), HasSubstr("Your message was sent"));
    // Exactly at the limit, so it must pass; one more character is refused in the next test.
    const std::string longest(2000, 'a');
    EXPECT_THAT(Send(client, longest), HasSubstr("Your message was sent"));
    // Blanks at the ends are trimmed, while the inner line break and the markup are stored as
    // typed.
    const decltype(Kept()) expected = {{Id(client), "The depot needs more cover.\nAnd <b>louder</b> steps."},
                                       {Id(client), longest}};
    EXPECT_EQ(Kept(), expected);
}

TEST_F(Feedback, RefusesAnEmptyOrOversizedMessageAndAStranger) {
    // The last case is 1001 + 1000 = 2001 bytes, the latter half lone UTF-8 lead bytes: malformed
    // text must not count as shorter than it is.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Write a few words first."},
        {" \n\t ", "Write a few words first."},
        {std::string(2001, 'a'), "longer than 2000 characters"},
        {std::string(1001, 'a') + std::string(1000, '\xC3'), "longer than 2000 characters"},
    };
    for (const auto& [message, reason] : cases) {
        const std::string page = Send(client, message);
        EXPECT_THAT(page, HasSubstr("No feedback was sent")) << message.size();
        EXPECT_THAT(page, HasSubstr(reason)) << message.size();
    }
    const Reply stranger = server.Post("/public/profile/feedback/send", EncodeForm({{"token", "forged"}, {"message", "hi"}}), "");
    EXPECT_EQ(stranger.status, 403);
    // A valid token does not help here: sending works by POST alone.
    EXPECT_EQ(server.Get("/public/profile/feedback/send", "token=" + client.token + "&message=hi").status, 403);
    EXPECT_TRUE(Kept().empty());
}

TEST_F(Feedback, TakesAFewMessagesAPlayerADayAndKeepsOnlyHisLatest) {
    TestClient other(server);
    for (int i = 1; i <= 5; ++i) EXPECT_THAT(Send(client, fmt::format("note {}", i)), HasSubstr("was sent")) << i;
    EXPECT_THAT(Send(client, "note 6"), HasSubstr("You have sent 5 messages today"));
    EXPECT_THAT(Send(other, "mine"), HasSubstr("was sent"));
    EXPECT_EQ(Kept().size(), 6U);

    // Ten days of five make 50, which push out the first day's five notes; the other player's
    // message, older than these 50, stays in front.
    for (int day = 1; day <= 10; ++day) {
        now += kSecondsPerDay;
        for (int i = 1; i <= 5; ++i) Send(client, fmt::format("day {} note {}", day, i));
    }
    const auto kept = Kept();
    EXPECT_EQ(std::ranges::count(kept, Id(client), &decltype(kept)::value_type::first), 50);
    EXPECT_EQ(kept.front(), std::pair(Id(other), std::string("mine")));
    EXPECT_EQ(kept[1].second, "day 1 note 1");
    EXPECT_EQ(kept.back().second, "day 10 note 5");
}

}  // namespace
}  // namespace Backend
