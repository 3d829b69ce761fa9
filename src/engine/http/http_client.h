#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/http_exchange.h"
#include "engine/http/http_transport.h"

namespace Engine {

/// Trouble that a test puts in the way of some exchanges.
struct HttpFault {
    /// What goes wrong.
    enum class Kind {
        Delay,       ///< The query sets out `seconds` late.
        Stall,       ///< Nothing happens until the time-out.
        Refuse,      ///< The connection is refused.
        LoseAnswer,  ///< The server acts on the query, but its answer never arrives.
    };

    Kind kind = Kind::Refuse;
    std::string urlPart;  ///< Only addresses that contain this.
    int count = INT_MAX;  ///< How many exchanges it hits.
    double seconds = 0;   ///< Seconds of delay, for `Delay`.
};

/// Sends queries and completes their exchanges at the start of a later frame.
class HttpClient {
public:
    /// How time passes for the exchanges.
    enum class Pace {
        Live,      ///< Exchanges run side by side and take the time that they take.
        Lockstep,  ///< Each is carried out whole, in the order sent, in the next `Update`: a run repeats exactly.
    };

    explicit HttpClient(Pace pace = Pace::Live);
    HttpClient(const HttpClient&) = delete;
    ~HttpClient();

    /// The newest client alive, which is the running application's. Throws when there is none.
    static HttpClient& Current();

    /// The query goes out whether or not the exchange is kept.
    std::shared_ptr<const HttpExchange> Send(HttpQuery query);

    /// Called at the start of each frame with the real, or virtual, seconds since start.
    void Update(double now);

    /// Gives queries that are still open a moment to arrive, before the application ends.
    void Flush(double seconds);

    /// Whether the last exchange that ended had an answer of any status; true until one has ended.
    bool IsReachable() const { return m_isReachable; }

    void AddFault(HttpFault fault) { m_faults.push_back(std::move(fault)); }
    void ClearFaults() { m_faults.clear(); }

private:
    /// An exchange on its way, with the time it is due.
    struct Pending {
        std::shared_ptr<HttpExchange> exchange;
        double due = 0;  ///< When it sets out, or when its fault strikes.
        std::optional<HttpFault::Kind> fault;
        bool hasBegun = false;
    };

    void ApplyFault(Pending& pending);
    bool Advance(Pending& pending);

    Pace m_pace;
    double m_now = 0;  ///< Seconds, as the last frame gave it.
    HttpTransport m_transport;
    std::vector<Pending> m_pending;
    std::vector<HttpFault> m_faults;
    bool m_isReachable = true;
};

/// Whether the running application's client reached its server last time; true where there is no client.
bool IsNetworkReachable();

}  // namespace Engine
