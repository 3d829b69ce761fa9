#include "game/debug/console/realtime_debug.h"

#include <algorithm>

#include "engine/canvas/text/markup.h"
#include "engine/core/log_context.h"
#include "engine/scene/component.h"

namespace Orv {
namespace {

constexpr const char* kLevelTags[] = {"", "[warning] ", "[error] ", "[exception] "};

std::string NameOf(const Object* context) {
    if (const auto* component = dynamic_cast<const Component*>(context)) return component->Owner().Name();
    if (const auto* object = dynamic_cast<const SceneObject*>(context)) return object->Name();
    return context ? context->ClassName() : "";
}

}  // namespace

RealtimeDebug::RealtimeDebug(const std::filesystem::path& file)
    : m_file(file), m_handler([this](LogLevel level, std::string_view text) { OnLine(level, text); }) {}

/// One line an entry, without the markup that colours it in the console; only an error brings the way it was called.
void RealtimeDebug::OnLine(LogLevel level, std::string_view text) {
    const std::string context = NameOf(LogContext::Current());
    const bool isError = level == LogLevel::Error || level == LogLevel::Exception;
    const std::vector<std::string> stack = isError ? CallStack() : std::vector<std::string>();
    std::string line = StripMarkup(text);
    std::ranges::replace(line, '\n', ' ');
    m_file << kLevelTags[static_cast<int>(level)] << line << (context.empty() ? "" : " (from " + context + ")") << '\n';
    for (const std::string& frame : stack) m_file << "    at " << frame << '\n';
    m_file.flush();
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back({level, text, context, stack});
    }
    if (std::this_thread::get_id() == m_gameThread) AnnounceWaitingLines();
}

void RealtimeDebug::AnnounceWaitingLines() {
    std::unique_lock lock(m_mutex);
    const auto lines = std::exchange(m_waiting, {});
    lock.unlock();
    for (const Parameters& line : lines) Event(Message::Debug, line);
}

}  // namespace Orv
