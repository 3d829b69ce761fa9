#include "backend/routes/client_reports.h"

#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kReportsKept = 1000;
constexpr int kLongestValue = 4000;  ///< Characters.

}  // namespace

void CreateClientReportTables(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS client_reports (id INTEGER PRIMARY KEY, time, location, action, details)");
}

void KeepClientReport(Call& call) {
    Json details = Json::Object();
    for (const auto& [name, value] : call.form.Fields()) {
        // The fields that every request carries start here, and credentials are among them.
        if (name == "application") break;
        details[name] = Substring(value, 0, kLongestValue);
    }
    call.Db().Run("INSERT INTO client_reports VALUES (NULL, ?, ?, ?, ?)",
                  {call.Now(), call.form.Text("location"), call.form.Text("action"), details.Dump()});
    call.Db().Run("DELETE FROM client_reports WHERE id <= ?", {call.Db().LastInsertedId() - kReportsKept});
}

}  // namespace Backend
