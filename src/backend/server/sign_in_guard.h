#pragma once

#include <map>
#include <string>

namespace Backend {

/// Failed sign-ins, counted by account and by address. After a few, each further try must wait longer than the one before:
/// a guesser from one address soon waits minutes, while an account that many addresses guess at waits seconds, so that its
/// owner still gets in. What it keeps lives in memory and is bounded.
class SignInGuard {
public:
    /// True when a try may be heard now. It counts as failed until `Succeeded`, so that tries sent side by side count too.
    bool Try(const std::string& account, const std::string& address, double now);
    void Succeeded(const std::string& account, const std::string& address);

private:
    /// The failed tries of one account or address.
    struct Failures {
        int count = 0;
        double last = 0;  ///< Seconds of the server's clock at the last failure.
    };
    using Ledger = std::map<std::string, Failures>;

    static bool MayTry(Ledger& ledger, const std::string& key, double now, double longestWait);
    static void Count(Ledger& ledger, const std::string& key, double now);

    Ledger m_accounts;
    Ledger m_addresses;
};

}  // namespace Backend
