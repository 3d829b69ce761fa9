/*
 * Answers with the first configured region as the main one, so the settings must name at least
 * one.
 */
#include "backend/routes/realtime_settings.h"

#include "backend/server/call.h"

namespace Backend {

void DescribeRoomService(Call& call) {
    const ServerSettings& settings = call.Settings();
    call.answer["region"] = settings.regions.at(0);
    call.answer["protocol"] = "Udp";
    call.answer["additionalRegions"] = Json::ArrayOf(settings.regions);
}

}  // namespace Backend
