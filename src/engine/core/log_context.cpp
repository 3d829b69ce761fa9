#include "engine/core/log_context.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <execinfo.h>

namespace Engine {
namespace {

constexpr int kMaxFrames = 24;
thread_local const Object* currentSubject = nullptr;

}  // namespace

LogContext::LogContext(const Object* subject) : m_outer(std::exchange(currentSubject, subject)) {}
LogContext::~LogContext() {
    currentSubject = m_outer;
}
const Object* LogContext::Current() {
    return currentSubject;
}

std::vector<std::string> CallStack() {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames, count), std::free);
    if (!lines) return {};
    return {lines.get(), lines.get() + count};
}

}  // namespace Engine
