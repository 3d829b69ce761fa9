#pragma once

#include <string>
#include <vector>

namespace Engine {

class Object;

/// While it exists, names the object that this thread's log lines are about. Log handlers ask for it.
class LogContext {
public:
    explicit LogContext(const Object* subject);
    ~LogContext();
    LogContext(const LogContext&) = delete;
    LogContext& operator=(const LogContext&) = delete;

    /// Null when there is none.
    static const Object* Current();

private:
    const Object* m_outer;
};

/// The calls that led here, innermost first, as module and offset for a symbolizer.
std::vector<std::string> CallStack();
/// The calls that led to this thread's last throw, innermost first: in a handler, where its exception came from.
std::vector<std::string> ThrownCallStack();

}  // namespace Engine
