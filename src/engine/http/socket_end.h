#pragma once

#include <string>

namespace Engine {

/// The address and port of one end of a socket.
struct Endpoint {
    std::string address;
    int port = 0;
};

/// The far end of a connected socket when `isPeer`, or else its own; empty when the socket has no internet address.
Endpoint EndpointOf(int socket, bool isPeer);

}  // namespace Engine
