#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Engine {

/// Counts the connections that an HTTP host serves for each address, so that no address takes more than its share.
class ConnectionAdmission {
public:
    explicit ConnectionAdmission(int most) : m_most(most) {}

    /// False when the address has its share already; otherwise it must `Leave` later.
    bool Enter(const std::string& address);
    void Leave(const std::string& address);

private:
    const int m_most;
    std::mutex m_mutex;
    std::map<std::string, int> m_served;
};

}  // namespace Engine
