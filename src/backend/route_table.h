#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Engine {
class Database;
}

namespace Backend {

class Call;

/// What a request must show before its handler runs.
enum class Access {
    Player,    ///< A signed post with a live session token.
    Poll,      ///< The same, for a poll, whose handler reads the player's record only when it needs to.
    Signed,    ///< A signed post.
    Unsigned,  ///< Any post.
    Page,      ///< A browser's GET, with its query as the form. The handler answers through `ShowPage`.
    PageForm,  ///< The same as a browser's POST of a form, for what spends or changes something.
};

/// Bytes of the longest body that a route takes unless it says otherwise: the client's forms are a few hundred.
inline constexpr std::size_t kUsualBody = 64 << 10;

/// A path and the function that serves it.
struct Route {
    std::string_view path;  ///< A closing "*" stands for any rest.
    void (*handler)(Call&);
    Access access = Access::Player;
    std::size_t largestBody = kUsualBody;  ///< Bytes; a longer one is refused unread.
};

/// Every route of the game server. The first that matches is taken.
std::span<const Route> Routes();

/// Refuses a request that carries credentials of an outside sign-in that do not hold.
void CheckRequestCredentials(Call& call);

/// Creates the tables that single areas keep for themselves.
void CreateAreaTables(Engine::Database& database);

}  // namespace Backend
