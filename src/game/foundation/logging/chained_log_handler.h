#pragma once

#include "engine/core/log.h"

namespace Orv {

/// While it exists, shows each line of the engine's log to a listener and then passes it on to the handler that was there before.
/// They must end in the reverse order of their making.
class ChainedLogHandler {
public:
    explicit ChainedLogHandler(Engine::Log::Handler listener);
    ChainedLogHandler(const ChainedLogHandler&) = delete;
    ~ChainedLogHandler() { Engine::Log::SetHandler(m_previous); }

    /// Writes past the listener.
    void PassOn(Engine::LogLevel level, std::string_view text) const { m_previous(level, text); }

private:
    Engine::Log::Handler m_previous;
};

}  // namespace Orv
