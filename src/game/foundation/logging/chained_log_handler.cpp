#include "game/foundation/logging/chained_log_handler.h"

namespace Orv {

using namespace Engine;

// The earlier handler is known before the new one can be called, from whatever thread.
ChainedLogHandler::ChainedLogHandler(Log::Handler listener) : m_previous(Log::SetHandler({})) {
    Log::SetHandler([this, listener = std::move(listener)](LogLevel level, std::string_view text) {
        listener(level, text);
        PassOn(level, text);
    });
}

}  // namespace Orv
