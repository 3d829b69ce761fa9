#include "backend/route_table.h"

#include "backend/routes/accounts.h"
#include "backend/routes/battles.h"
#include "backend/routes/client_reports.h"
#include "backend/routes/realtime_settings.h"
#include "backend/routes/site.h"

namespace Backend {
namespace {

// clang-format off
constexpr Route kRoutes[] = {
    {"/options/photon", DescribeRoomService, Access::Unsigned},
    {"/player/log", KeepClientReport, Access::Signed},
    {"/account/register", RegisterAccount, Access::Signed},
    {"/account/login", LogIn, Access::Signed},
    {"/account/recover", RecoverPassword, Access::Signed},
    {"/account/confirm", ConfirmAddress, Access::Page},
    {"/battle/start", StartBattle},
    {"/battle/events", RecordBattleEvents},
    {"/battle/end", EndBattle},
    {"/public/*", ShowSitePage, Access::Page},
};
// clang-format on

}  // namespace

std::span<const Route> Routes() {
    return kRoutes;
}

void CreateAreaTables(Engine::Database& database) {
    CreateAccountTables(database);
    CreateBattleTables(database);
    CreateClientReportTables(database);
}

}  // namespace Backend
