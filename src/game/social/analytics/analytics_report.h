#pragma once

#include <filesystem>

#include "engine/core/json.h"

namespace Orv {

/// Where the local analytics and attribution clients write what they would send: one JSON object a line, in the player's data
/// folder. Nothing leaves the machine.
class AnalyticsReport {
public:
    static constexpr auto kFileName = "analytics-report.jsonl";

    /// Next to the key-value store.
    static std::filesystem::path DefaultFile();

    /// Without a file it writes next to the key-value store of the moment.
    explicit AnalyticsReport(std::filesystem::path file = {}) : m_file(std::move(file)) {}

    /// {"service": service, "kind": kind, ...fields}. A line that cannot be written is logged and dropped.
    void Write(std::string_view service, std::string_view kind, Engine::Json fields) const;

    std::filesystem::path File() const { return m_file.empty() ? DefaultFile() : m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace Orv
