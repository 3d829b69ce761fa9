/*
 * Lists the fuzz targets and keeps a door open for the one being fed. Feeder::Feed gets its door
 * from Current(), which replaces it once it has had its share of inputs or is spent.
 */
#include "fuzz/fuzz_target.h"

#include "engine/core/log.h"

namespace Fuzzing {

// Each is defined in targets/.
std::unique_ptr<Door> OpenRoomHost();
std::unique_ptr<Door> OpenRoomClient();
std::unique_ptr<Door> OpenWireRecords();
std::unique_ptr<Door> OpenBattleTraffic();
std::unique_ptr<Door> OpenServerForms();
std::unique_ptr<Door> OpenAnswers();
std::unique_ptr<Door> OpenProfile();
std::unique_ptr<Door> OpenOptions();

std::span<const Target> Targets() {
    static constexpr Target kTargets[] = {
        {"room_host", Shape::Binary, 1, OpenRoomHost},
        {"room_client", Shape::Binary, 1000, OpenRoomClient},
        {"wire_records", Shape::Binary, 1'000'000, OpenWireRecords},
        {"battle_traffic", Shape::Binary, 2000, OpenBattleTraffic},
        {"server_forms", Shape::Requests, 200, OpenServerForms},
        {"answers", Shape::Document, 1000, OpenAnswers},
        {"profile", Shape::Document, 500, OpenProfile},
        {"options", Shape::Document, 5000, OpenOptions},
    };
    return kTargets;
}

Door& Feeder::Current() {
    // With a share of 1, as for room_host, each input gets a new door; Seeds() does not count
    // towards the share.
    if (m_door && m_fed < m_target.inputsPerDoor && !m_door->IsSpent()) return *m_door;
    // One process runs one game, so the old door goes first.
    m_door.reset();
    m_door = m_target.open();
    m_fed = 0;
    return *m_door;
}

void Feeder::Feed(std::string_view input) {
    Current().Feed(input);
    // Reached only if the door did not throw.
    ++m_fed;
}

void Insist(bool holds, std::string_view what) {
    // The exception is what makes a broken claim count as a fault.
    if (!holds) throw std::logic_error(fmt::format("It does not hold that {}", what));
}

void MuteLog() {
    // The variable is looked up once, as the handler is made.
    Engine::Log::SetHandler([isPrinting = std::getenv("BRAKMOOR_LOG") != nullptr](Engine::LogLevel level, std::string_view text) {
        if (isPrinting) Engine::Log::Print(level, text);
    });
}

}  // namespace Fuzzing
