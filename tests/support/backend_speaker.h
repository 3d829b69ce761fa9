#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "backend/game_server.h"
#include "backend/server/player.h"
#include "engine/http/url.h"
#include "engine/storage/database.h"

namespace Backend {

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start);
int PortOf(const GameServer& server);

/// The bytes of a whole post, for a connection that closes after the answer.
std::string PostBytes(std::string_view path, std::string_view body, std::string_view signature = {});
int StatusOf(const Json& answer);

/// The installation of a game from one address of the loopback range, which speaks HTTP and signs its posts as the game does.
class Speaker {
public:
    Speaker(GameServer& server, const char* from) : m_server(&server), m_from(from) {}

    /// The signed body of a post of these fields, with the speaker's device and token.
    std::string Body(FormFields fields) const;
    std::string Signature(std::string_view body) const;
    /// The whole post, signed, ready to be sent.
    std::string Request(std::string_view path, FormFields fields = {}) const;

    /// The answer's document; null unless it came with status 200.
    Json Post(std::string_view path, FormFields fields = {});
    /// Signs in as a new player, and makes him a hardened one who may chat.
    void SignUp();

    const char* From() const { return m_from; }

    std::string device;
    std::string token;

private:
    GameServer* m_server;
    const char* m_from;
};

/// How many times more the attackers' work on the server costs than in an optimised build: the sanitizers watch every access
/// that it makes, ThreadSanitizer most.
inline constexpr double kSlowdown = __has_feature(thread_sanitizer) ? 4 : __has_feature(address_sanitizer) ? 3 : 1;
/// Of the requests that a bystander is served each second on a quiet server, measured in the same run, the share that he is
/// served at least beside an attack, which leaves room for the work of the attackers' own machines beside him and for a
/// machine busy with other work. The figures that an optimised server must reach are held by the long forms of the tests.
inline constexpr double kShareServed = 0.1 / kSlowdown;

/// How a bystander fares: requests answered each second, and the longest that one of them took.
struct Bystander {
    double rate = 0;
    double worstWait = 0;  ///< Seconds.
};

/// Asks for `path` over and over for `seconds`, each time on a new connection, as `asker`.
Bystander Measure(GameServer& server, double seconds, Speaker& asker, std::string_view path);
/// Asks for the room service's address over and over for `seconds`, from 127.0.0.1, signed in as nobody.
Bystander Measure(const GameServer& server, double seconds);

/// Kilobytes of memory that this process holds.
long ResidentKilobytes();

/// The most memory that this process held while it lived, looked at every millisecond from a thread of its own.
class ResidentPeak {
public:
    ResidentPeak();
    long Kilobytes() const { return m_peak; }

private:
    std::atomic<long> m_peak;
    std::jthread m_watch;
};

/// The first number of the first row of a query of the server's database, read between its requests.
std::int64_t CountStored(GameServer& server, Engine::Sql query);

}  // namespace Backend
