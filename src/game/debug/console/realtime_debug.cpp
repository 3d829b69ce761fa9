#include "game/debug/console/realtime_debug.h"

#include <algorithm>
#include <span>

#include "engine/core/log_context.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "game/debug/console/debug_line_message.h"

namespace Orv {
namespace {

constexpr std::string_view kOwnNamespaces[] = {"Orv::", "Engine::", "Backend::", "Tamric::", "Http::"};
/// Frames of the log's own machinery, which every trace would begin with.
constexpr std::string_view kLoggingFrames[] = {"Orv::RealtimeDebug", "Orv::ChainedLogHandler", "Orv::ILogger",
                                               "Engine::Log",        "Engine::CallStack",      "Tamric::Logger"};
/// What may follow a member function's name: "Orv::Foo::Run() const".
constexpr std::string_view kQualifiers[] = {"const", "volatile", "&", "&&", "noexcept"};

/// "void Orv::Foo<Orv::Bar>::Run(int) const" reads "Orv::Foo::Run": the name without its result, template arguments,
/// parameters, qualifiers and the compiler's notes such as "[clone .resume]", which a routine's frames carry.
std::string ShortName(std::string_view frame) {
    std::string name;
    int depth = 0;
    for (std::size_t at = 0; at < frame.size(); ++at) {
        if (frame.substr(at).starts_with("(anonymous namespace)::")) {
            at += std::string_view("(anonymous namespace)::").size() - 1;
        } else if (frame.substr(at).starts_with("operator()")) {
            if (depth == 0) name += "operator()";
            at += std::string_view("operator()").size() - 1;
        } else if (frame[at] == '<' || frame[at] == '(' || frame[at] == '[') {
            ++depth;
        } else if (frame[at] == '>' || frame[at] == ')' || frame[at] == ']') {
            depth = std::max(0, depth - 1);
        } else if (depth == 0) {
            name += frame[at];
        }
    }
    std::vector<std::string> words = Split(name, ' ');
    std::erase_if(words, [](const std::string& word) {
        return word.empty() || std::ranges::find(kQualifiers, std::string_view(word)) != std::end(kQualifiers);
    });
    return words.empty() ? std::string() : words.back();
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

std::string NameOf(const Object* context) {
    if (const auto* component = dynamic_cast<const Component*>(context)) return component->Owner().Name();
    if (const auto* object = dynamic_cast<const SceneObject*>(context)) return object->Name();
    return context ? context->ClassName() : "";
}

}  // namespace

RealtimeDebug::RealtimeDebug(const std::filesystem::path& file)
    : m_file(file), m_handler([this](LogLevel level, std::string_view text) { OnLine(level, text); }) {}

/// Every line is announced with the way it was called, and written to the file so; an exception is only announced.
void RealtimeDebug::OnLine(LogLevel level, std::string_view text) {
    // The object that writes a line is the caller's, set around the call itself and known to no container.
    const std::string context = NameOf(LogContext::Current());
    const std::vector<std::string> stack = OwnFrames(CallStack());
    if (level != LogLevel::Exception) {
        m_file << text << (context.empty() ? "" : " from " + context) << '\n';
        for (const std::string& frame : stack) m_file << "    at " << frame << '\n';
        m_file << '\n';
        m_file.flush();
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(
            Pack(DebugLineMessage{.level = level, .text = std::string(text), .context = context, .stack = stack}));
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
