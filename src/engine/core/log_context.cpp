#include "engine/core/log_context.h"

#include <cstdlib>
#include <memory>
#include <span>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ENGINE_HAS_ASAN 1
#endif
#endif

#include "engine/core/own_symbols.h"

namespace Engine {
namespace {

constexpr int kMaxFrames = 24;
thread_local const Object* currentSubject = nullptr;

/// Where this thread last threw: code addresses, innermost first, the throw itself included.
thread_local void* thrownFrames[kMaxFrames];
thread_local int thrownFrameCount = 0;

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

/// The frames after the first, which is the function that took them, by name.
std::vector<std::string> Named(void* const* frames, int count) {
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames, count), std::free);
    if (!lines || count < 1) return {};
    // The program's own functions are named from its file, which the loader's table of names does not hold; the libraries'
    // from that table.
    const std::span<void* const> callers(frames + 1, static_cast<std::size_t>(count - 1));
    const std::vector<std::string> ownNames = OwnFunctionNames(callers);
    std::vector<std::string> stack;
    stack.reserve(callers.size());
    for (std::size_t index = 0; index < callers.size(); ++index) {
        stack.push_back(ownNames[index].empty() ? Symbolised(lines.get()[index + 1]) : Demangled(ownNames[index]));
    }
    return stack;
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
    return Named(frames, backtrace(frames, kMaxFrames));
}

std::vector<std::string> ThrownCallStack() {
    return Named(thrownFrames, thrownFrameCount);
}

}  // namespace Engine

/// Every throw of the process passes here, the standard library's own too, so that a handler can tell where its exception came
/// from after the stack has been unwound. Only the addresses are taken; they are named when a handler asks.
extern "C" void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto standardThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    Engine::thrownFrameCount = backtrace(Engine::thrownFrames, Engine::kMaxFrames);
#ifdef ENGINE_HAS_ASAN
    // What the address checker's own hook on throws does, which this one stands in front of.
    __asan_handle_no_return();
#endif
    standardThrow(thrown, type, destroy);
    __builtin_unreachable();
}
