#include "game/debug/console/realtime_debug.h"

#include <algorithm>
#include <span>

#include "engine/canvas/text/markup.h"
#include "engine/core/log_context.h"
#include "engine/scene/component.h"

namespace Orv {
namespace {

constexpr const char* kLevelTags[] = {"", "[warning] ", "[error] ", "[exception] "};

constexpr std::string_view kOwnNamespaces[] = {"Orv::", "Engine::", "Backend::", "Tamric::"};
/// Frames of the log's own machinery, which every trace would begin with.
constexpr std::string_view kLoggingFrames[] = {"Orv::RealtimeDebug", "Orv::ChainedLogHandler", "Engine::Log", "Engine::CallStack",
                                               "Tamric::Logger"};

/// "void Orv::Foo<Orv::Bar>::Run(int) const" reads "Orv::Foo::Run": the name without its result, template arguments and
/// parameters.
std::string ShortName(std::string_view frame) {
    std::string name;
    int depth = 0;
    for (std::size_t at = 0; at < frame.size(); ++at) {
        if (frame.substr(at).starts_with("(anonymous namespace)::")) {
            at += std::string_view("(anonymous namespace)::").size() - 1;
        } else if (frame.substr(at).starts_with("operator()")) {
            if (depth == 0) name += "operator()";
            at += std::string_view("operator()").size() - 1;
        } else if (frame[at] == '<' || frame[at] == '(') {
            ++depth;
        } else if (frame[at] == '>' || frame[at] == ')') {
            depth = std::max(0, depth - 1);
        } else if (depth == 0) {
            name += frame[at];
        }
    }
    name = Trim(name);
    const auto space = name.rfind(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

bool StartsWithAny(std::string_view name, std::span<const std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
}

/// Our own frames of the stack, named shortly, from the one that wrote the line outwards.
std::vector<std::string> OwnFrames(const std::vector<std::string>& stack) {
    std::vector<std::string> frames;
    for (const std::string& frame : stack) {
        std::string name = ShortName(frame);
        if (!StartsWithAny(name, kOwnNamespaces)) continue;
        if (frames.empty() && StartsWithAny(name, kLoggingFrames)) continue;
        frames.push_back(std::move(name));
    }
    return frames;
}

/// The log of the last run is kept beside the new one, as "NAME-previous.log".
std::filesystem::path SetAsideLastRun(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        const auto previous = file.parent_path() / (file.stem().string() + "-previous" + file.extension().string());
        std::filesystem::rename(file, previous, error);
    }
    return file;
}

std::string NameOf(const Object* context) {
    if (const auto* component = dynamic_cast<const Component*>(context)) return component->Owner().Name();
    if (const auto* object = dynamic_cast<const SceneObject*>(context)) return object->Name();
    return context ? context->ClassName() : "";
}

}  // namespace

RealtimeDebug::RealtimeDebug(const std::filesystem::path& file)
    : m_file(SetAsideLastRun(file)), m_handler([this](LogLevel level, std::string_view text) { OnLine(level, text); }) {}

/// One line an entry, without the markup that colours it in the console; only an error brings the way it was called.
void RealtimeDebug::OnLine(LogLevel level, std::string_view text) {
    const std::string context = NameOf(LogContext::Current());
    const bool isError = level == LogLevel::Error || level == LogLevel::Exception;
    const std::vector<std::string> stack = isError ? OwnFrames(CallStack()) : std::vector<std::string>();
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
