/*
 * Shows a form for a message to the server's operators and stores what is sent through it. The
 * form posts to kSendPath under kMessageField, the field that KeepFeedback reads back. Both
 * outcomes of sending are answered with a page, so a player whose message is turned down reads the
 * reason.
 */
#include "backend/routes/feedback.h"

#include <fmt/format.h>

#include "backend/rules/catalogue.h"
#include "backend/server/page.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr std::string_view kSendPath = "/public/profile/feedback/send";
constexpr std::string_view kMessageField = "message";
constexpr int kLongestMessage = 2000;  ///< Characters.
// Must not exceed kMessagesKept: the daily limit counts stored rows, and trimming below it would
// delete messages that still have to count.
constexpr int kMessagesADay = 5;
/// A player's older messages give way to newer ones beyond this many.
constexpr int kMessagesKept = 50;

/// Why a message cannot be kept; none when it can.
std::optional<std::string> Objection(Call& call, const std::string& message) {
    // The checks on the text come first, so a blank or overlong message costs no query.
    if (IsBlank(message)) return "Write a few words first.";
    if (TextLength(message) > kLongestMessage)
        return fmt::format("That is longer than {} characters. Please make it shorter.", kLongestMessage);
    // The day is the last 24 hours, not a calendar day. With five messages in that span a sixth is
    // refused until the oldest of them has aged out.
    const auto sentToday = call.Db().FirstRow("SELECT COUNT(*) FROM feedback WHERE player = ? AND time > ?",
                                              {call.Me().id, call.Now() - kSecondsPerDay});
    if (sentToday && sentToday->Int(0) >= kMessagesADay)
        return fmt::format("You have sent {} messages today. Please write again tomorrow.", kMessagesADay);
    return std::nullopt;
}

}  // namespace

void CreateFeedbackTables(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, player, time, message)");
}

void ShowFeedbackPage(Call& call) {
    ShowPage(call, "Feedback",
             {"Found a fault, or have an idea? Tell us here, in your own words.",
              fmt::format("A message can be {} characters long.", kLongestMessage)});
    AddPageTextForm(call, kSendPath, kMessageField, kLongestMessage);
}

void KeepFeedback(Call& call) {
    const int me = call.Me().id;
    // A malformed byte becomes a replacement character, so that what is kept is text.
    const std::string message = ToUtf8(ToUtf32(Trim(call.form.Text(kMessageField, ""))));
    // The length is checked again here, since a request need not come from the form that states
    // the limit.
    if (const auto objection = Objection(call, message)) return ShowPage(call, "No feedback was sent", {*objection});

    call.Db().Run("INSERT INTO feedback VALUES (NULL, ?, ?, ?)", {me, call.Now(), message});
    // Runs after the insert, so the new message is among the 50 with the highest ids that stay;
    // other players' rows are untouched.
    call.Db().Run("DELETE FROM feedback WHERE player = ? AND id NOT IN "
                  "(SELECT id FROM feedback WHERE player = ? ORDER BY id DESC LIMIT ?)",
                  {me, me, kMessagesKept});
    ShowPage(call, "Thank you", {"Your message was sent. You can close this page and go back to the game."});
}

}  // namespace Backend
