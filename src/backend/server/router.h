#pragma once

#include <mutex>
#include <span>
#include <string>

#include "backend/route_table.h"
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

/// Checks each request, runs its handler in a transaction and signs the answer. Requests are served one at a time.
class Router {
public:
    explicit Router(ServerSettings settings, std::span<const Route> routes = Routes());

    const ServerSettings& Settings() const { return m_world.Settings(); }

    Reply Post(const std::string& path, std::string_view body, std::string_view signature);
    Reply Get(const std::string& path, std::string_view query);

    /// Runs `action` as a request of its own with these fields, and gives its answer. Tests set the scene with it.
    Json Run(const std::string& path, std::string_view fields, const std::function<void(Call&)>& action);

private:
    const Route* Find(std::string_view path, bool isPage) const;

    std::mutex m_mutex;
    World m_world;
    std::span<const Route> m_routes;
};

}  // namespace Backend
