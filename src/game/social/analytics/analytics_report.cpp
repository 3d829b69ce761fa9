/*
 * Builds one JSON object from the service, the kind and the caller's fields and appends it to the
 * report file.
 */
#include "game/social/analytics/analytics_report.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

namespace Orv {

using namespace Engine;

std::filesystem::path AnalyticsReport::DefaultFile() {
    // A static default, for a report that is given no file of its own.
    return KeyValueStore::Current().File().parent_path() / kFileName;
}

void AnalyticsReport::Write(std::string_view service, std::string_view kind, Json fields) const {
    Json line = Json::Object({{"service", Json(service)}, {"kind", Json(kind)}});
    for (auto& [key, value] : fields.Members()) line[key] = std::move(value);
    // With an error code a folder that cannot be created does not throw; the stream then fails to
    // open, and the check below logs it.
    std::error_code error;
    const std::filesystem::path file = File();
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app);
    out << line.Dump() << '\n';
    if (!out) Log::Warning("[AnalyticsReport] cannot write {}", file.filename().string());
}

}  // namespace Orv
