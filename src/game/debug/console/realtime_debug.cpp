#include "game/debug/console/realtime_debug.h"

#include "engine/core/log_context.h"
#include "engine/scene/component.h"

namespace Orv {
namespace {

std::string NameOf(const Object* context) {
    if (const auto* component = dynamic_cast<const Component*>(context)) return component->Owner().Name();
    if (const auto* object = dynamic_cast<const SceneObject*>(context)) return object->Name();
    return context ? context->ClassName() : "";
}

}  // namespace

RealtimeDebug::RealtimeDebug(const std::filesystem::path& file)
    : m_file(file), m_handler([this](LogLevel level, std::string_view text) { OnLine(level, text); }) {}

void RealtimeDebug::OnLine(LogLevel level, std::string_view text) {
    const std::string context = NameOf(LogContext::Current());
    const std::vector<std::string> stack = CallStack();
    m_file << text << (context.empty() ? "" : " from ") << context << '\n' << Join(stack, "\n") << '\n' << std::endl;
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
