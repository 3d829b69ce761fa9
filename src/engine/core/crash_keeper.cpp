/*
 * Installs handlers for fatal signals and uncaught exceptions, writes one small text file when
 * either strikes, and reads such files back in a later run. `KeepIn` has to come first: it stores
 * the folder that both the writer and `Kept` depend on, and does the allocating work ahead of a
 * fault. Both handlers go through `WriteSafely`, where a shared flag lets just the first report of
 * a process through. Afterwards the process still ends, by the original signal or by aborting.
 */
#include "engine/core/crash_keeper.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <sstream>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/date_time.h"

namespace Engine::CrashKeeper {
namespace {

// The writer builds file names from this prefix and suffix, and `Kept` recognises reports by them.
constexpr std::string_view kPrefix = "crash-";
constexpr std::string_view kSuffix = ".txt";
constexpr std::size_t kLongestPath = 4096;
constexpr int kMostFrames = 64;

// Pairs a signal with a ready-made literal, so that the handler has no text to build.
struct Fault {
    int signal;
    const char* text;
};
constexpr Fault kFaults[] = {{SIGSEGV, "Fatal signal: segmentation fault"},
                             {SIGBUS, "Fatal signal: bus error"},
                             {SIGFPE, "Fatal signal: arithmetic fault"},
                             {SIGILL, "Fatal signal: illegal instruction"},
                             {SIGABRT, "Fatal signal: aborted"}};

std::filesystem::path g_folder;
// A signal handler may not allocate, so the folder is kept as plain characters too.
char g_folderText[kLongestPath] = {};
// Set by the first report and not cleared again. An uncaught exception ends in `abort`, whose
// SIGABRT reaches `OnFault`; without the flag that second report could replace the one that names
// the exception.
std::atomic<bool> g_hasWritten = false;
std::terminate_handler g_previousTerminate = nullptr;

/// Writes "<folder>/crash-<unix seconds>.txt" with the calls that a signal handler may make. The calls that led to a fault
/// follow its text, a line each, as addresses in the program's file: naming them would allocate, which a handler may not.
void WriteSafely(const char* text, bool withCalls = false) {
    // The folder is tested first, so a call before `KeepIn` does not use up the one report.
    if (g_folderText[0] == '\0' || g_hasWritten.exchange(true)) return;
    // The spare 64 bytes cover the slash, prefix, up to 20 digits, suffix and terminator: 1 + 6 +
    // 20 + 4 + 1 = 32.
    char path[kLongestPath + 64];
    char digits[24];
    int length = 0;
    // Digits come out last first, so 120 is stored as "021" and copied into the path backwards.
    // The test on the length yields a "0" even for zero seconds.
    for (auto seconds = static_cast<unsigned long long>(std::time(nullptr)); length == 0 || seconds > 0; seconds /= 10)
        digits[length++] = static_cast<char>('0' + seconds % 10);
    std::size_t at = 0;
    for (const char* c = g_folderText; *c != '\0' && at < kLongestPath; ++c) path[at++] = *c;
    path[at++] = '/';
    for (const char c : kPrefix) path[at++] = c;
    while (length > 0) path[at++] = digits[--length];
    for (const char c : kSuffix) path[at++] = c;
    path[at] = '\0';
    // Readable and writable by the owner alone; a report from the same second is overwritten.
    const int file = ::open(path, O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (file < 0) return;
    [[maybe_unused]] const auto written = ::write(file, text, std::strlen(text));
    if (withCalls) {
        void* frames[kMostFrames];
        const int count = ::backtrace(frames, kMostFrames);
        [[maybe_unused]] const auto newline = ::write(file, "\n", 1);
        ::backtrace_symbols_fd(frames, count, file);
    }
    ::close(file);
}

void OnFault(int signal) {
    for (const Fault& fault : kFaults)
        if (fault.signal == signal) WriteSafely(fault.text, true);
    // The default action has to be back before the signal is raised again, or this handler would
    // be entered once more. The process then ends by the original signal, which its parent can
    // see.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminate() {
    std::string text = "Ended on an exception that nobody caught";
    // Null when termination began without an active exception; the text then stays as it is.
    if (const auto exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& caught) {
            text += std::string(": ") + caught.what();
        } catch (...) {  // NOLINT(bugprone-empty-catch): it is not empty; the check misreads the catch-all.
            text += " of a kind that names no reason";
        }
    }
    WriteSafely(text.c_str());
    // A terminate handler is not meant to return; `abort` ends the process if this one does.
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

}  // namespace

void KeepIn(const std::filesystem::path& folder) {
    // Failure is not reported here; without a folder, opening the report fails later.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    g_folder = folder;
    const std::string text = folder.string();
    // Leaves room for the terminator, so a longer path is cut at 4095 bytes.
    const std::size_t length = std::min(text.size(), kLongestPath - 1);
    std::memcpy(g_folderText, text.data(), length);
    g_folderText[length] = '\0';
    // The first walk of the stack loads the unwinder, which allocates: it is done here, so that a fault's walk does not.
    void* first[1];
    ::backtrace(first, 1);
    for (const Fault& fault : kFaults) {
        struct sigaction current{};
        if (::sigaction(fault.signal, nullptr, &current) != 0) continue;
        // Replaces just the default action, so an ignored signal stays ignored and a second
        // `KeepIn` changes nothing here.
        if (current.sa_handler == SIG_DFL) std::signal(fault.signal, OnFault);
    }
    // On a repeated call the previous handler is `OnTerminate` itself; storing it would make it
    // call itself endlessly.
    if (const auto previous = std::set_terminate(OnTerminate); previous != OnTerminate) g_previousTerminate = previous;
}

std::vector<KeptCrash> Kept() {
    std::vector<KeptCrash> crashes;
    std::error_code error;
    if (g_folder.empty()) return crashes;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(g_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) continue;
        const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        // Skips names such as "crash-12x.txt", so that the conversion to a number below sees
        // digits alone.
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        crashes.push_back({entry.path(), DateTime::Utc(std::stod(digits)).ToString(), text.str()});
    }
    // Sorting by path is sorting by time as long as the seconds have equally many digits, which
    // are ten from 2001 to 2286.
    std::ranges::sort(crashes, {}, &KeptCrash::file);
    return crashes;
}

void Delete(const KeptCrash& crash) {
    // A file that is already gone, or cannot be removed, is passed over silently.
    std::error_code error;
    std::filesystem::remove(crash.file, error);
}

}  // namespace Engine::CrashKeeper
