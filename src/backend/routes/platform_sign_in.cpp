/*
 * Lets a player tie a named account to his record and reach that record from another device.
 * IssuePlatformCredential creates or finds the account and hands out a signed token; the other
 * functions test such a token through IsIssued. Tokens are not stored: the server recomputes the
 * signature from signInSecret, so changing that secret invalidates those already issued.
 */
#include "backend/routes/platform_sign_in.h"

#include <fmt/format.h>

#include "backend/server/call.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kLongestAccount = 64;
constexpr auto kUserIdField = "appleUserId";
constexpr auto kTokenField = "identityToken";
/// Seconds for which a credential holds; the platform's sign-in gives a new one each time.
constexpr std::int64_t kCredentialLifetime = 30 * 24 * 3600;
/// Seconds by which an issue time may run ahead of the clock that reads it.
constexpr std::int64_t kClockSlack = 300;

/// "<user id>.<issue time>.<HMAC of both>"
std::string IssueToken(const Call& call, const std::string& userId) {
    // For user "001.ab" at time 1000 the payload is "001.ab.1000", and the signature follows after
    // one more dot.
    const std::string payload = fmt::format("{}.{}", userId, call.Now());
    return payload + "." + HmacSha512Hex(call.Settings().signInSecret, payload);
}

/// Issued here for the user, and not yet out of date.
bool IsIssued(const Call& call, const std::string& userId, const std::string& token) {
    // The last dot is the one sought, because the user id contains a dot of its own.
    const auto mark = token.rfind('.');
    // The second test keeps the length taken below from going negative: "001.ab.f3" has no issue
    // time, its last dot lies at 6, the length of the id, and it is refused.
    if (mark == std::string::npos || mark <= userId.size() || !token.starts_with(userId + ".")) return false;
    if (!SecretsEqual(token.substr(mark + 1), HmacSha512Hex(call.Settings().signInSecret, token.substr(0, mark)))) return false;
    // In "001.ab.1000.f3" the id is 6 long and the last dot lies at 11, so 4 characters are read
    // from position 7: "1000".
    const auto issuedAt = ParseInt64(token.substr(userId.size() + 1, mark - userId.size() - 1));
    // A token issued 300 seconds ahead still passes and one 301 ahead does not; exactly 30 days
    // old is still accepted.
    return issuedAt && *issuedAt <= call.Now() + kClockSlack && call.Now() - *issuedAt <= kCredentialLifetime;
}

}  // namespace

void CreatePlatformAccountTables(Engine::Database& database) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS platform_accounts (
        account TEXT PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, player_id INTEGER REFERENCES players))");
}

void IssuePlatformCredential(Call& call) {
    const std::string account = Trim(call.form.Text("account"));
    Require(!account.empty() && TextLength(account) <= kLongestAccount);
    Player& me = call.Me();
    // A missing player reads as 0, which the branches below take to mean that the account is not
    // linked yet.
    auto row = call.Db().FirstRow("SELECT user_id, COALESCE(player_id, 0) FROM platform_accounts WHERE account = ?", {account});
    std::string userId;
    if (!row) {
        userId = "001." + RandomToken(16);
        call.Db().Run("INSERT INTO platform_accounts VALUES (?, ?, ?)", {account, userId, me.id});
    } else {
        userId = row->Text(0);
        if (row->Int(1) == 0) {
            call.Db().Run("UPDATE platform_accounts SET player_id = ? WHERE account = ?", {me.id, account});
        } else if (row->Int(1) != me.id) {
            // Naming an account proves nothing: a device joins its player with the credential that was issued to him.
            Require(IsIssued(call, userId, call.form.Text(kTokenField, "")), Error::IsNotMatchedAccounts);
            // From here on the device belongs to the account's player, not to the one who made the
            // request.
            call.SwitchDeviceTo(static_cast<int>(row->Int(1)));
        }
    }
    call.answer["userId"] = userId;
    // Every successful path ends in a fresh token, so repeating the request starts the 30 days
    // anew.
    call.answer[kTokenField] = IssueToken(call, userId);
}

void DescribePlatformCredential(Call& call) {
    const std::string userId = call.form.Text("userId", "");
    const bool isKnown =
        !userId.empty() && call.Db().FirstRow("SELECT 1 FROM platform_accounts WHERE user_id = ?", {userId}).has_value();
    // "Revoked" covers every failed token of a known user: missing, altered or out of date.
    const char* state = !isKnown                                                  ? "NotFound"
                        : IsIssued(call, userId, call.form.Text(kTokenField, "")) ? "Authorized"
                                                                                  : "Revoked";
    call.answer["state"] = state;
}

void CheckPlatformCredential(Call& call) {
    const std::string userId = call.form.Text(kUserIdField, "");
    // Signing in is optional, so a request that names no user passes; one that does must bring a
    // valid token.
    if (userId.empty()) return;
    Require(IsIssued(call, userId, call.form.Text(kTokenField, "")), Error::PlayerUnknownToken);
}

bool IsSignedInToPlatform(Call& call) {
    const std::string userId = call.form.Text(kUserIdField, "");
    if (userId.empty() || !IsIssued(call, userId, call.form.Text(kTokenField, ""))) return false;
    const auto linked = call.Db().FirstRow("SELECT player_id FROM platform_accounts WHERE user_id = ?", {userId});
    // A valid token is not enough: the account must be linked to the very player who is calling.
    return linked && linked->Int(0) == call.Me().id;
}

}  // namespace Backend
