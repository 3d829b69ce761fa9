/*
 * Keeps one count per address under a mutex, raised when a connection is admitted and lowered when
 * it leaves.
 */
#include "engine/http/connection_admission.h"

namespace Engine {

bool ConnectionAdmission::Enter(const std::string& address) {
    const std::scoped_lock lock(m_mutex);
    int& count = m_served[address];
    if (count >= m_most) return false;
    ++count;
    return true;
}

void ConnectionAdmission::Leave(const std::string& address) {
    const std::scoped_lock lock(m_mutex);
    // Erasing at zero keeps departed addresses from piling up.
    if (const auto found = m_served.find(address); found != m_served.end() && --found->second <= 0) m_served.erase(found);
}

}  // namespace Engine
