#include "backend/server/kept_answers.h"

#include "engine/core/crypto.h"

namespace Backend {
namespace {

/// Far longer than all the tries of one request take.
constexpr std::int64_t kKeptSeconds = 600;

/// What all the tries of one request have in common. Numbers start again with each session.
std::optional<std::string> KeyOf(const Call& call) {
    const std::string number = call.form.Text("retryOf", call.form.Text("requestNum", ""));
    if (number.empty() || !call.form.Has("token")) return std::nullopt;
    return Sha512Hex(call.form.Text("token") + ' ' + call.path + ' ' + number);
}

}  // namespace

void CreateKeptAnswerTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS kept_answers (request TEXT PRIMARY KEY, answer TEXT NOT NULL, time INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS kept_answers_by_time ON kept_answers (time);
    )");
}

bool RepeatKeptAnswer(Call& call) {
    const auto key = KeyOf(call);
    const auto row = key ? call.Db().FirstRow("SELECT answer FROM kept_answers WHERE request = ?", {*key}) : std::nullopt;
    if (!row) return false;
    const Json kept = Json::Parse(row->Text(0)).value();
    for (const auto& [name, value] : kept.Members()) {
        if (name != "profileChanges") call.answer[name] = value;
    }
    // Other requests may have been answered since, and the old values would undo theirs on the client.
    if (const Json* changes = kept.Find("profileChanges")) {
        call.Me();
        for (const auto& [name, value] : changes->Members()) call.Report(name);
    }
    return true;
}

void KeepAnswer(Call& call) {
    // A whole profile would go stale and a token or a credential must not be stored. Asking for either again does no harm.
    const auto key = KeyOf(call);
    const bool holdsSecret = call.answer.Contains("token") || call.answer.Contains("identityToken");
    if (!key || call.answer.Contains("profile") || holdsSecret || call.answer.Contains("device") || call.HasLaterParts()) return;
    call.Db().Run("DELETE FROM kept_answers WHERE time < ?", {call.Now() - kKeptSeconds});
    call.Db().Run("INSERT OR IGNORE INTO kept_answers VALUES (?, ?, ?)", {*key, call.answer.Dump(), call.Now()});
}

}  // namespace Backend
