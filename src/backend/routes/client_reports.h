#pragma once

#include "backend/server/call.h"

namespace Backend {

void CreateClientReportTables(Database& database);

/// Keeps a client's report of a fault or a lost connection in the table `client_reports`, which holds only the latest.
void KeepClientReport(Call& call);

}  // namespace Backend
