#include "backend/routes/options.h"

#include "backend/rules/passing_time.h"
#include "backend/rules/sales.h"
#include "backend/server/call.h"
#include "backend/server/player_records.h"
#include "engine/rooms/room_ticket.h"

namespace Backend {
namespace {

constexpr const char* kCatalogueTables[] = {"buffs", "tankModulesInfo", "tanks", "coUnits", "consumables"};

Json Options(const World& world, std::int64_t now) {
    Json options = world.Content("options");
    for (const std::string table : kCatalogueTables) options["TanksData"][table] = world.Content("catalogue/" + table);
    options["TournamentAwards"]["endTime"] = EndOfWeek(now);
    options["DiscountOfferItems"] = RunningSales(options["DiscountOfferItems"], now);
    return options;
}

}  // namespace

void LoadOptions(Call& call) {
    call.answer["token"] = call.OpenSession();
    Player& player = call.Me();
    // A player whose record could not be read hears how he came back once, at the start that follows.
    if (player.ledger.Contains(kRecoveryNote)) {
        call.answer[kRecoveryAnswer] = player.ledger[kRecoveryNote];
        player.ledger.Erase(kRecoveryNote);
    }
    call.answer["playerId"] = player.id;
    call.answer["roomTicket"] = Engine::IssueRoomTicket(call.Settings().roomTicketKey, std::to_string(player.id));
    call.answer["playerPrivilege"] = player.ledger["privilege"].AsInt();
    call.answer["eula"] = player.profile["eula"].AsBool();
    call.answer["time"] = call.Now();
    // This server takes a client of any version, and does not look where it is.
    call.answer["version"] = Json::Object({{"version", "0"}});
    call.answer["location"] = Json::Object({{"country_code", ""}});
    // The whole catalogue, copied for every start of the game.
    call.AnswerLater([now = call.Now()](Json& answer, const World& world) { answer["options"] = Options(world, now); });
}

void AcceptAgreement(Call& call) {
    call.Me().profile["eula"] = true;
}

}  // namespace Backend
