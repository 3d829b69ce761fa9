/*
 * Answers the first client on a thread of its own, with bytes fixed in advance, and then reads
 * until that client hangs up.
 */
#include "support/engine_canned_server.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <unistd.h>

namespace Testing {
namespace {

void AnswerOnce(int listener, const std::string& bytes, CannedServer::Then then) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) return;
    char request[4096];
    recv(connection, request, sizeof request, 0);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Closes only the sending side: the client sees the end of the answer, while the loop below
    // takes what it still sends. Closing with unread bytes could reset the connection and lose the
    // answer.
    if (then == CannedServer::Then::HangUp) shutdown(connection, SHUT_WR);
    while (recv(connection, request, sizeof request, 0) > 0) continue;
    close(connection);
}

}  // namespace

CannedServer::CannedServer(std::string bytes, Then then) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, generic, size) || listen(m_socket, 1) || getsockname(m_socket, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    m_thread = std::thread(AnswerOnce, m_socket, std::move(bytes), then);
}

CannedServer::~CannedServer() {
    // Wakes an `accept` that no client has come to. A client that is still connected must hang up
    // first, or the join waits for it.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

}  // namespace Testing
