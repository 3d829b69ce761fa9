#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A TCP connection to a server on loopback, from an address of the loopback range, spoken to byte by byte.
class RawConnection {
public:
    explicit RawConnection(int port, const char* from = "127.0.0.1");
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    bool IsOpen() const { return m_isOpen; }
    bool Send(std::string_view bytes);
    /// All that comes until the server hangs up, or until nothing has come for 20 s.
    std::string ReadToEnd();
    /// True once the server has hung up, without waiting.
    bool IsHungUp();

private:
    int m_socket;
    bool m_isOpen = false;
};

}  // namespace Testing
