/*
 * Asks the system for either end of a socket and turns the binary answer into a textual address
 * and a port number.
 */
#include "engine/http/socket_end.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace Engine {

Endpoint EndpointOf(int socket, bool isPeer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const auto found = isPeer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                              : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    // A failed call, or a socket of another family such as a Unix one, gives an empty address and
    // port 0.
    if (found != 0 || (address.ss_family != AF_INET && address.ss_family != AF_INET6)) return {};
    const bool isSix = address.ss_family == AF_INET6;
    const auto& four = reinterpret_cast<const sockaddr_in&>(address);
    const auto& six = reinterpret_cast<const sockaddr_in6&>(address);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(address.ss_family, isSix ? static_cast<const void*>(&six.sin6_addr) : static_cast<const void*>(&four.sin_addr),
              text, sizeof text);
    // Ports are stored high byte first: 8080 is 1F 90, which a little-endian machine would misread
    // as 36895.
    return {text, ntohs(isSix ? six.sin6_port : four.sin_port)};
}

}  // namespace Engine
