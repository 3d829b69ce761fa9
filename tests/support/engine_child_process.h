#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/engine_temporary_folder.h"

namespace Testing {

/// Another program of this build, talked to in lines. It is killed with this object, or with this process.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// To its standard input.
    void Tell(std::string_view line) const;
    /// All that it has written so far, to either stream.
    std::string Output() const;
    /// What follows `start` on each finished line that begins with it.
    std::vector<std::string> Said(std::string_view start) const;
    bool HasSaid(std::string_view start) const { return !Said(start).empty(); }

    /// Nothing while it runs; -1 when a signal ended it.
    std::optional<int> ExitCode();
    /// With SIGKILL, and waits until it is gone.
    void Kill();

private:
    void Reap(int options);

    TemporaryFolder m_folder;
    int m_id = 0;
    int m_input = -1;
    std::optional<int> m_exitCode;
};

/// Waits in real time; false when the condition does not come true.
bool WaitUntil(const std::function<bool()>& condition, double seconds);

/// `brakmoor-server` on a free port of loopback, with no players yet.
class ServerProcess {
public:
    /// Returns once it listens.
    explicit ServerProcess(std::vector<std::string> arguments = {});

private:
    TemporaryFolder m_state;

public:
    ChildProcess process;
    std::string url;
};

}  // namespace Testing
