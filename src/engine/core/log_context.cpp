#include "engine/core/log_context.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <cxxabi.h>
#include <execinfo.h>

namespace Engine {
namespace {

constexpr int kMaxFrames = 24;
thread_local const Object* currentSubject = nullptr;

/// "program(_ZN6Engine3FooEv+0x1c) [0x55d0c8]" reads "Engine::Foo()"; a frame without a name keeps its address.
std::string Symbolised(std::string_view frame) {
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(frame);
    const std::string mangled(frame.substr(open + 1, plus - open - 1));
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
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
    if (!lines) return {};
    std::vector<std::string> stack;
    // The first frame is this function.
    for (int index = 1; index < count; ++index) stack.push_back(Symbolised(lines.get()[index]));
    return stack;
}

}  // namespace Engine
