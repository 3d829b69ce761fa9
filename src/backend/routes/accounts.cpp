/*
 * Lets a player tie an e-mail address and a password to the device's player, confirm the address,
 * sign in on another device and replace a forgotten password. The `accounts` row holds hashes and
 * a digest, while the plain code and the spare password go out only in letters. Hashing runs
 * through `Call::Slowly`, after which the request starts again from the top and finds the result
 * under its name. Code ahead of a hash may therefore run more than once, and writes come after it.
 */
#include "backend/routes/accounts.h"

#include <fmt/format.h>

#include "backend/server/page.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Backend {
namespace {

constexpr size_t kLongestAddress = 254;
constexpr int kShortestPassword = 6;
constexpr size_t kSparePasswordLength = 16;
constexpr int kSparePasswordSeconds = 3600;

// Brings an address to the one form in which it is stored and looked up: " Ann@Host " becomes
// "ann@host".
std::string Address(const Call& call) {
    const std::string address = ToLower(Trim(call.form.Text("email")));
    const auto halves = Split(address, '@');
    // Refuses spaces and control characters inside the address. Taken as unsigned, the bytes of
    // non-ASCII letters count above 127 and pass.
    const bool isPrintable = std::ranges::all_of(address, [](unsigned char c) { return c > ' '; });
    // A mail host of the player's own network may have no dot in its name.
    Require(isPrintable && address.size() <= kLongestAddress && halves.size() == 2 && !halves[0].empty() && !halves[1].empty(),
            Error::InvalidEmail);
    return address;
}

/// A player's newer letter of a kind replaces the older.
void WriteLetter(const Call& call, std::int64_t playerId, std::string_view kind, std::string_view address,
                 std::string_view text) {
    if (call.Settings().stateFolder.empty()) return;
    WriteWholeFile(call.Settings().stateFolder / "outbox" / fmt::format("{}-{}.txt", playerId, kind),
                   fmt::format("To: {}\n\n{}\n", address, text));
}

/// A hash of a new password, made outside the lock that every request takes.
std::string NewPasswordHash(Call& call, const std::string& password) {
    return call.Slowly("new hash", [password] { return HashPassword(password); });
}

bool IsPassword(Call& call, const std::string& password, const std::string& stored) {
    // The stored hash is part of the name, so the checks against the main and the spare hash keep
    // separate results. The work holds copies of both strings, and its answer is text: "1" or
    // nothing.
    return call.Slowly("check " + stored, [password, stored] { return VerifyPassword(password, stored) ? "1" : ""; }) == "1";
}

}  // namespace

void CreateAccountTables(Database& database) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
        player_id INTEGER PRIMARY KEY REFERENCES players, address TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
        code_digest TEXT, spare_hash TEXT, spare_expiry INTEGER))");
}

void RegisterAccount(Call& call) {
    const std::string address = Address(call);
    const std::string& password = call.form.Text("password");
    Require(TextLength(password) >= kShortestPassword, Error::InvalidPassword);
    Player& player = call.MeByDevice();
    // REPLACE would delete another player's row with the same address, so that case must be ruled
    // out first.
    const bool isTaken =
        call.Db().FirstRow("SELECT 1 FROM accounts WHERE address = ? AND player_id != ?", {address, player.id}).has_value();
    // An address not yet confirmed may still be changed by registering again; that overwrites the
    // whole row, with its old code and spare password.
    Require(!isTaken && !player.profile["EmailConfirmed"].AsBool(), Error::EmailAlreadyExist);

    // Made anew if the hash below restarts the request. The row and the letter are both written
    // after the hash, so they carry the same code.
    const std::string code = RandomToken();
    call.Db().Run("REPLACE INTO accounts VALUES (?, ?, ?, ?, NULL, 0)",
                  {player.id, address, NewPasswordHash(call, password), Sha512Hex(code)});
    player.profile["Email"] = address;
    player.profile["EmailConfirmed"] = false;
    WriteLetter(call, player.id, "confirmation", address,
                "To confirm your address, open this page of your server: /account/confirm?code=" + code);
}

void ConfirmAddress(Call& call) {
    auto account =
        call.Db().FirstRow("SELECT player_id FROM accounts WHERE code_digest = ?", {Sha512Hex(call.form.Text("code"))});
    Require(account.has_value());
    call.FindPlayer(static_cast<int>(account->Int(0)))->profile["EmailConfirmed"] = true;
    ShowPage(call, "Address confirmed", {"You can return to the game."});
}

void LogIn(Call& call) {
    auto account = call.Db().FirstRow("SELECT player_id, password_hash, spare_hash, spare_expiry FROM accounts WHERE address = ?",
                                      {Address(call)});
    Require(account.has_value(), Error::IsNotMatchedAccounts);
    const std::string& password = call.form.Text("password");
    // A guess that has to wait is told what a wrong one is told, and costs no hash.
    const std::string name = std::to_string(account->Int(0));
    // False once the request has started again with the main hash checked, so one sign-in counts
    // as one try, even if the spare hash is checked as well.
    const bool isFirstPass = !call.HasDoneSlowly("check " + account->Text(1));
    if (isFirstPass) Require(call.SignIns().Try(name, call.from, call.Now()), Error::IsNotMatchedAccounts);
    if (!IsPassword(call, password, account->Text(1))) {
        // The expiry is tested first: it is 0 when no spare is open, and the spare hash, which may
        // be NULL, is then not read.
        const bool isSpare = call.Now() < account->Int(3) && IsPassword(call, password, account->Text(2));
        Require(isSpare, Error::IsNotMatchedAccounts);
        // The spare becomes the password and the old one stops working.
        call.Db().Run("UPDATE accounts SET password_hash = spare_hash, spare_expiry = 0 WHERE player_id = ?", {account->Int(0)});
    }
    call.SignIns().Succeeded(name, call.from);
    call.SwitchDeviceTo(static_cast<int>(account->Int(0)));
}

void RecoverPassword(Call& call) {
    const std::string address = Address(call);
    auto account = call.Db().FirstRow("SELECT player_id FROM accounts WHERE address = ?", {address});
    if (!account) return;  // The answer is the same for an address that has no account.
    // The password and its hash are made together, so that the request finds the same pair when it starts again.
    const std::string& made = call.Slowly("spare", [] {
        const std::string spare = RandomToken().substr(0, kSparePasswordLength);
        return spare + ' ' + HashPassword(spare);
    });
    // Splits at the first space, so the hash may hold spaces but the spare may not.
    const std::string spare = made.substr(0, made.find(' '));
    call.Db().Run("UPDATE accounts SET spare_hash = ?, spare_expiry = ? WHERE player_id = ?",
                  {made.substr(spare.size() + 1), call.Now() + kSparePasswordSeconds, account->Int(0)});
    WriteLetter(call, account->Int(0), "recovery", address, "Sign in within the hour to make this your password: " + spare);
}

}  // namespace Backend
