#include "engine/core/log_context.h"

#include <cstdlib>
#include <memory>
#include <span>
#include <utility>

#include <cxxabi.h>
#include <execinfo.h>

#include "engine/core/own_symbols.h"

namespace Engine {
namespace {

constexpr int kMaxFrames = 24;
thread_local const Object* currentSubject = nullptr;

/// "_ZN6Engine3FooEv" reads "Engine::Foo()"; a name that is not mangled stays as it is.
std::string Demangled(const std::string& mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

/// "library(_ZN6Engine3FooEv+0x1c) [0x55d0c8]" reads "Engine::Foo()"; a frame without a name keeps its address.
std::string Symbolised(std::string_view frame) {
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(frame);
    return Demangled(std::string(frame.substr(open + 1, plus - open - 1)));
}

}  // namespace

LogContext::LogContext(const Object* subject) : m_outer(std::exchange(currentSubject, subject)) {}
LogContext::~LogContext() {
    currentSubject = m_outer;
}
// The accessor itself: the context of the code that runs now.
const Object* LogContext::Current() {
    return currentSubject;
}

std::vector<std::string> CallStack() {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames, count), std::free);
    if (!lines || count < 1) return {};
    // The first frame is this function. The program's own functions are named from its file, which the loader's table of
    // names does not hold; the libraries' from that table.
    const std::span<void* const> callers(frames + 1, static_cast<std::size_t>(count - 1));
    const std::vector<std::string> ownNames = OwnFunctionNames(callers);
    std::vector<std::string> stack;
    stack.reserve(callers.size());
    for (std::size_t index = 0; index < callers.size(); ++index) {
        stack.push_back(ownNames[index].empty() ? Symbolised(lines.get()[index + 1]) : Demangled(ownNames[index]));
    }
    return stack;
}

}  // namespace Engine
