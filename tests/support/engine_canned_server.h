#pragma once

#include <string>
#include <thread>

namespace Testing {

/// A loopback server that answers one request with exactly these bytes, however broken they are.
class CannedServer {
public:
    enum class Then { HangUp, KeepSilent };

    explicit CannedServer(std::string bytes, Then then = Then::HangUp);
    ~CannedServer();

    const std::string& Url() const { return m_url; }

private:
    int m_socket;
    std::string m_url;
    std::thread m_thread;
};

}  // namespace Testing
