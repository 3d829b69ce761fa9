/*
 * Speaks plain TCP, so that a test chooses each byte a server gets and sees how it ends the
 * connection.
 */
#include "support/engine_raw_connection.h"

#include <cerrno>
#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

RawConnection::RawConnection(int port, const char* from) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    // Applies to each `recv` anew, so `ReadToEnd` can last longer than 20 s in all while bytes
    // keep trickling in.
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    m_isOpen = bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
               connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
}

RawConnection::~RawConnection() {
    close(m_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::ReadToEnd() {
    std::string answer;
    char buffer[4096];
    for (ssize_t count; (count = recv(m_socket, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(count));
    return answer;
}

bool RawConnection::IsHungUp() {
    char byte = 0;
    // Peeks, so that the byte stays for `ReadToEnd`. While unread bytes wait, the answer is false,
    // even if the server has hung up behind them.
    const ssize_t count = recv(m_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

}  // namespace Testing
