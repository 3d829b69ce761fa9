#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "game/foundation/bus/sender.h"
#include "game/foundation/logging/chained_log_handler.h"

namespace Orv {

/// Announces each line of the engine's log as `Debug` [level, text, name of its context or nothing, call stack], and writes it to
/// a file.
class RealtimeDebug final : public SenderBase {
public:
    explicit RealtimeDebug(const std::filesystem::path& file);

    /// Lines of other threads wait for this call, since the bus belongs to the game's.
    void AnnounceWaitingLines();

private:
    void OnLine(LogLevel level, std::string_view text);

    const std::thread::id m_gameThread = std::this_thread::get_id();
    std::ofstream m_file;
    std::mutex m_mutex;
    std::vector<Parameters> m_waiting;
    ChainedLogHandler m_handler;
};

}  // namespace Orv
