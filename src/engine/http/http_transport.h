#pragma once

#include <memory>
#include <vector>

#include "engine/http/http_exchange.h"

namespace Engine {

/// Moves exchanges over the network without blocking. It fills them in, and leaves `isDone` to its user.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();

    void Begin(std::shared_ptr<HttpExchange> exchange);
    bool IsMoving(const HttpExchange& exchange) const;

    /// Sends and receives whatever can be at once.
    void Advance();

    /// Blocks until `exchange` has ended, which its time-out guarantees.
    void Finish(const HttpExchange& exchange);

private:
    struct Transfer;

    std::unique_ptr<void, void (*)(void*)> m_multi;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace Engine
