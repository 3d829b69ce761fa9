#pragma once

#include <span>
#include <string>

#include "backend/route_table.h"
#include "backend/server/fair_turns.h"
#include "backend/server/world.h"

namespace Backend {

class Form;

/// An HTTP answer.
struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string signature;  ///< Empty for an answer that is not signed.
};

/// Checks each request, runs its handler in a transaction and signs the answer. Handlers run one at a time, the next of them
/// for the address that has held them least of late; what takes long and needs nothing stored (reading the form,
/// signatures, password hashes, writing the answer) runs beside them.
class Router {
public:
    explicit Router(ServerSettings settings, std::span<const Route> routes = Routes());

    const ServerSettings& Settings() const { return m_world.Settings(); }

    /// Bytes of the longest body that a post to this path may carry.
    std::size_t LargestBody(std::string_view path) const;

    /// `from` is the sender's address. A longer body than the path allows is refused unread. A browser's post of a page's
    /// form needs no signature and is answered with a page.
    Reply Post(const std::string& path, std::string_view body, std::string_view signature, std::string from = {});
    Reply Get(const std::string& path, std::string_view query);

    /// Runs `action` as a request of its own with these fields, and gives its answer. Tests set the scene with it.
    Json Run(const std::string& path, std::string_view fields, const std::function<void(Call&)>& action,
             const std::string& from = {});

private:
    const Route* Find(std::string_view path, bool isPage) const;
    Reply ServePage(const Route& route, const std::string& path, std::string_view fields, const std::string& from);

    FairTurns m_turns;
    World m_world;
    std::span<const Route> m_routes;
};

}  // namespace Backend
