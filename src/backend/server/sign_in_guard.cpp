/*
 * Slows down repeated sign-ins. `Try` asks the ledgers of account and address, and counts the try
 * in both before its outcome is known; `Succeeded` takes it back. There is no lock in here, so
 * calls must not overlap.
 */
#include "backend/server/sign_in_guard.h"

#include <algorithm>
#include <cmath>

namespace Backend {
namespace {

constexpr int kFreeFailures = 5;
constexpr double kLongestWaitForAddress = 300;  ///< Seconds.
constexpr double kLongestWaitForAccount = 8;    ///< Seconds.
/// A quiet quarter of an hour forgets the failures.
constexpr double kMemorySeconds = 900;
constexpr std::size_t kMostRememberedSignIns = 100'000;

}  // namespace

bool SignInGuard::MayTry(Ledger& ledger, const std::string& key, double now, double longestWait) {
    const auto found = ledger.find(key);
    if (found == ledger.end()) return true;
    Failures& failures = found->second;
    if (now - failures.last > kMemorySeconds) {
        ledger.erase(found);
        return true;
    }
    if (failures.count < kFreeFailures) return true;
    // The fifth failure costs 2^0 = 1 second, the eighth 2^3 = 8, where an account stops. An
    // address goes on to 256 at the thirteenth and stays at 300 from then on.
    const double wait = std::min(std::exp2(failures.count - kFreeFailures), longestWait);
    return now - failures.last >= wait;
}

void SignInGuard::Count(Ledger& ledger, const std::string& key, double now) {
    // A full ledger first drops entries older than a second, and everything if that frees no room.
    if (ledger.size() >= kMostRememberedSignIns)
        std::erase_if(ledger, [&](const auto& entry) { return now - entry.second.last > 1; });
    if (ledger.size() >= kMostRememberedSignIns) ledger.clear();
    Failures& failures = ledger[key];
    ++failures.count;
    failures.last = now;
}

bool SignInGuard::Try(const std::string& account, const std::string& address, double now) {
    // A try turned away here is not counted, so it does not lengthen the wait.
    if (!MayTry(m_accounts, account, now, kLongestWaitForAccount) || !MayTry(m_addresses, address, now, kLongestWaitForAddress))
        return false;
    Count(m_accounts, account, now);
    Count(m_addresses, address, now);
    return true;
}

void SignInGuard::Succeeded(const std::string& account, const std::string& address) {
    // The address keeps its other failures: signing in to an account of one's own must not clear the guesses at another.
    m_accounts.erase(account);
    if (const auto found = m_addresses.find(address); found != m_addresses.end() && --found->second.count <= 0)
        m_addresses.erase(found);
}

}  // namespace Backend
