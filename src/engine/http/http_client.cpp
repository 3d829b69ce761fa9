/*
 * Queues each query and settles it in a later `Update`, through the transport or, for a bad
 * address or a planned fault, with an error of its own. The caller and the queue share one
 * exchange, so the caller sees the outcome there. `Send` stamps it with the time of the last
 * `Update`, and finished ones leave the queue once all have been advanced.
 */
#include "engine/http/http_client.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/http/url.h"

namespace Engine {
namespace {

std::vector<HttpClient*> g_clients;

bool FailUnanswered(HttpExchange& exchange, std::string error) {
    // Keeps the query and clears all else, so that an answer that did come leaves no headers and
    // the server counts as unreachable.
    exchange = {.query = std::move(exchange.query), .error = std::move(error)};
    return true;
}

}  // namespace

HttpClient::HttpClient(Pace pace) : m_pace(pace) {
    g_clients.push_back(this);
}

HttpClient::~HttpClient() {
    std::erase(g_clients, this);
}

// The accessor itself: the running world's client.
HttpClient& HttpClient::Current() {
    if (g_clients.empty()) throw std::logic_error("No HTTP client is running");
    return *g_clients.back();
}

bool IsNetworkReachable() {
    return g_clients.empty() || g_clients.back()->IsReachable();
}

std::shared_ptr<const HttpExchange> HttpClient::Send(HttpQuery query) {
    Pending pending{.exchange = std::make_shared<HttpExchange>(HttpExchange{.query = std::move(query)}), .due = m_now};
    ApplyFault(pending);
    return m_pending.emplace_back(std::move(pending)).exchange;
}

void HttpClient::ApplyFault(Pending& pending) {
    const HttpQuery& query = pending.exchange->query;
    // Only the first match with hits left is used, even when several fit.
    auto fault = std::ranges::find_if(
        m_faults, [&](const HttpFault& each) { return each.count > 0 && query.url.find(each.urlPart) != std::string::npos; });
    if (fault == m_faults.end()) return;
    --fault->count;
    // With a time-out of 15, a delay of 20 becomes a stall that fails after 15, while one of 5
    // sets out after 5.
    const bool timesOut = fault->kind == HttpFault::Kind::Stall || fault->seconds >= query.timeout;
    pending.fault = timesOut ? HttpFault::Kind::Stall : fault->kind;
    pending.due += timesOut ? query.timeout : fault->seconds;
}

void HttpClient::Update(double now) {
    m_now = now;
    m_transport.Advance();
    for (Pending& pending : m_pending) {
        pending.exchange->isDone = Advance(pending);
        if (pending.exchange->isDone) m_isReachable = !pending.exchange->headers.empty();
    }
    std::erase_if(m_pending, [](const Pending& pending) { return pending.exchange->isDone; });
    m_transport.Advance();
}

bool HttpClient::Advance(Pending& pending) {
    HttpExchange& exchange = *pending.exchange;
    if (m_now < pending.due) return false;
    if (!IsWebAddress(exchange.query.url)) return FailUnanswered(exchange, "Not an http or https address");
    if (pending.fault == HttpFault::Kind::Stall) return FailUnanswered(exchange, "Timeout was reached");
    if (pending.fault == HttpFault::Kind::Refuse) return FailUnanswered(exchange, "Couldn't connect to server");

    if (!std::exchange(pending.hasBegun, true)) m_transport.Begin(pending.exchange);
    if (m_pace == Pace::Lockstep) m_transport.Finish(exchange);
    if (m_transport.IsMoving(exchange)) return false;
    // Checked only once the transfer has ended, so that the query has gone out before its answer
    // is dropped.
    if (pending.fault == HttpFault::Kind::LoseAnswer) return FailUnanswered(exchange, "Server returned nothing");
    return true;
}

void HttpClient::Flush(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    const auto isOnItsWay = [](const Pending& pending) { return pending.hasBegun; };
    // `m_now` stands still here, so queries held back by a delay neither set out nor prolong the
    // wait; the first `Update` still begins those just sent.
    for (Update(m_now); std::ranges::any_of(m_pending, isOnItsWay) && Clock::now() < deadline; Update(m_now)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace Engine
