#pragma once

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
    Signed,    ///< A signed post.
    Unsigned,  ///< Any post.
    Page,      ///< A browser's GET, with its query as the form. The handler answers through `ShowPage`.
    PageForm,  ///< The same as a browser's POST of a form, for what spends or changes something.
};

/// A path and the function that serves it.
struct Route {
    std::string_view path;  ///< A closing "*" stands for any rest.
    void (*handler)(Call&);
    Access access = Access::Player;
};

/// Every route of the game server. The first that matches is taken.
std::span<const Route> Routes();

/// Refuses a request that carries credentials of an outside sign-in that do not hold.
void CheckRequestCredentials(Call& call);

/// Creates the tables that single areas keep for themselves.
void CreateAreaTables(Engine::Database& database);

}  // namespace Backend
