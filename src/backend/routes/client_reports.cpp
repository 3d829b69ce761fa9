#include "backend/routes/client_reports.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Backend {
namespace {

/// What the reports may fill: a thousand of at most 16 fields and 16,000 characters each.
constexpr int kReportsKept = 1000;
constexpr int kLongestValue = 4000;  ///< Characters.
constexpr std::size_t kFieldsKept = 16;
constexpr int kLongestReport = 16'000;  ///< Characters of all its values.

}  // namespace

void CreateClientReportTables(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS client_reports (id INTEGER PRIMARY KEY, time, location, action, details)");
}

void KeepClientReport(Call& call) {
    Json details = Json::Object();
    int length = 0;
    for (const auto& [name, value] : call.form.Fields()) {
        // The fields that every request carries start here, and credentials are among them.
        if (name == "application" || details.Size() == kFieldsKept) break;
        std::string key = Substring(name, 0, kLongestValue);
        std::string kept = Substring(value, 0, std::min(kLongestValue, kLongestReport - length));
        length += TextLength(key) + TextLength(kept);
        if (length > kLongestReport) break;
        details[key] = std::move(kept);
    }
    call.Db().Run("INSERT INTO client_reports VALUES (NULL, ?, ?, ?, ?)",
                  {call.Now(), Substring(call.form.Text("location"), 0, kLongestValue),
                   Substring(call.form.Text("action"), 0, kLongestValue), details.Dump()});
    call.Db().Run("DELETE FROM client_reports WHERE id <= ?", {call.Db().LastInsertedId() - kReportsKept});
}

}  // namespace Backend
