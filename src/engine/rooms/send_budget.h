#pragma once

#include <cstddef>

namespace Engine {

/// What one member may send into its room: so many requests and bytes a second, and a burst of each that it may draw at once
/// after a quiet spell. The sender pays for what it sends, so that one member cannot bury the others under its traffic.
class SendBudget {
public:
    /// A battle's master, who streams the bots too, sends up to 70 requests and 30 kB in a second, 220 and 110 kB in five,
    /// and 640 and 410 kB in twenty, on a good line or a lossy one; the other players a third of the bytes.
    static constexpr double kRequestsASecond = 200;     ///< Requests a second.
    static constexpr double kRequestBurst = 2000;       ///< Requests.
    static constexpr double kBytesASecond = 96 * 1024;  ///< Bytes a second.
    /// Bytes. The others of a full room, each at its burst, still send a member less than its link holds for it.
    static constexpr double kByteBurst = 512 * 1024;

    /// A budget that is full at `now`, seconds on the host's clock, of `shares` members' worth, for several who share it.
    explicit SendBudget(double now = 0, double shares = 1)
        : m_shares(shares), m_requests(kRequestBurst * shares), m_bytes(kByteBurst * shares), m_since(now) {}

    /// Takes a request of `bytes` from the budget, or, when that would overdraw it, takes nothing and says so.
    [[nodiscard]] bool Spend(std::size_t bytes, double now);
    /// Whether nothing is missing from it any more at `now`: then it is as good as a new one.
    bool IsFull(double now) const;

private:
    double m_shares;    ///< Members' worth, a number.
    double m_requests;  ///< Left to draw.
    double m_bytes;     ///< Left to draw.
    double m_since;     ///< Seconds on the host's clock when the two were worked out.
};

}  // namespace Engine
