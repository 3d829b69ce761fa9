#include "game/server_link/http/server_checker.h"

#include "engine/assets/fields.h"
#include "game/foundation/json/extract.h"

namespace Orv {

void ServerChecker::Describe(Fields& fields) {
    fields.Optional("name", m_name);
    fields.Optional("shortName", m_shortName);
    fields.Optional("url", url);
    fields.Optional("regionCode", regionCode);
    fields.Optional("debug", m_debug);
    fields.Optional("protocol", protocol);
    fields.Optional("color", m_color);
}

void ServerChecker::UpdatePing() {
    if (region) m_ping = region->ping;
}

void ServerChecker::TakeAnswer(Json answer, int milliseconds) {
    m_answer = std::move(answer);
    m_ping = milliseconds;
}

void ServerChecker::LoadPhotonSettings() {
    if (!m_answer) return;
    regionCode = ExtractOrDefault(*m_answer, "region", "");
    protocol = ExtractOrDefault(*m_answer, "protocol", ConnectionProtocol::Udp);
    if (!IsDefined(protocol)) protocol = ConnectionProtocol::Udp;
}

std::vector<std::string> ServerChecker::RegionNames() const {
    return m_answer ? ExtractOrDefault<std::vector<std::string>>(*m_answer, "additionalRegions") : std::vector<std::string>();
}

}  // namespace Orv
