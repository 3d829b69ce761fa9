/*
 * Runs a sibling program as a child and lets a test talk to it in lines. What the child prints
 * goes to a file in a temporary folder, so `Output` and `Said` can read it at any moment, even
 * after the child has ended. `ServerProcess` builds on this: it waits for the line that announces
 * the address and takes `url` from it.
 */
#include "support/engine_child_process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kOutputFile = "output";
constexpr auto kListening = "Listening on ";
constexpr double kStartSeconds = 60;

std::vector<std::string> ServerArguments(std::vector<std::string> arguments, const std::filesystem::path& state) {
    arguments.insert(arguments.end(), {"--port", "0", "--data-dir", state});
    return arguments;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    // Looks beside the running test's own executable, whatever the working directory is.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    // The pointers lead into `arguments`, which must not change before `execv`.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A socket, since writing to a pipe that has lost its reader raises a signal.
    int input[2];
    const int output = open((m_folder / kOutputFile).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (output < 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start " + program);
    m_id = fork();
    if (m_id < 0) throw std::system_error(errno, std::generic_category(), "Cannot start " + program);
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input[0], STDIN_FILENO);
        // Both streams share one open file and so one offset, which keeps them from overwriting
        // each other.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when `execv` fails. `_exit` skips the exit handlers and the buffered output
        // copied from the parent, and `ExitCode` then gives 127.
        _exit(127);
    }
    close(output);
    close(input[0]);
    m_input = input[1];
}

ChildProcess::~ChildProcess() {
    Kill();
    close(m_input);
}

void ChildProcess::Tell(std::string_view line) const {
    const std::string text = fmt::format("{}\n", line);
    send(m_input, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::Output() const {
    return Engine::ReadWholeFile(m_folder / kOutputFile).value_or("");
}

std::vector<std::string> ChildProcess::Said(std::string_view start) const {
    std::vector<std::string> lines = Engine::Split(Output(), '\n');
    // The last piece may be a line that is still being written, so it does not count yet.
    if (!lines.empty()) lines.pop_back();
    std::erase_if(lines, [start](const std::string& line) { return !line.starts_with(start); });
    for (std::string& line : lines) line.erase(0, start.size());
    return lines;
}

std::optional<int> ChildProcess::ExitCode() {
    // Asks only until the child is reaped. After that the system may give its number to another
    // process, which `Kill` must not hit.
    if (!m_exitCode) Reap(WNOHANG);
    return m_exitCode;
}

void ChildProcess::Kill() {
    if (ExitCode()) return;
    kill(m_id, SIGKILL);
    Reap(0);
}

void ChildProcess::Reap(int options) {
    int status = 0;
    // With `WNOHANG`, `waitpid` gives 0 while the child runs, and nothing is stored.
    if (waitpid(m_id, &status, options) == m_id) m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WaitUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

ServerProcess::ServerProcess(std::vector<std::string> arguments)
    : process("brakmoor-server", ServerArguments(std::move(arguments), m_state.Path())) {
    // Stops waiting when the process ends, so a failed start is reported at once and not after 60
    // s.
    WaitUntil([this] { return process.ExitCode() || process.HasSaid(kListening); }, kStartSeconds);
    if (!process.HasSaid(kListening)) throw std::runtime_error("The server does not start:\n" + process.Output());
    url = process.Said(kListening).front();
}

}  // namespace Testing
