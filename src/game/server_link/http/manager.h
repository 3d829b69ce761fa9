#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/server_link/http/request.h"

namespace Http {

/// The client of the game server: it knows the server and the session, and hosts every request.
class Manager final : public Engine::Component {
public:
    static constexpr auto kSignatureHeader = "X-SIGNATURE";

    /// Throws when there is none.
    static Manager& Instance();

    /// A request for a path of the server, not yet sent.
    static std::shared_ptr<Request> CreateRequest(std::string_view path);
    /// `retries` is the number of tries in all. The handle can be awaited; the request's `Result` is there afterwards.
    static Engine::RoutineHandle StartAsyncRequest(std::shared_ptr<Request> request, Request::WWWResultCallback success,
                                                   Request::WWWResultCallback failure, int retries);

    /// Leaves a note in the server's log.
    static void ReportStats(std::string location, std::string action, const Orv::TextFields& query);
    static void ReportException(std::string action, const std::exception& exception);

    /// Opens an http or https address in the browser. Any other is refused with an error in the log.
    static void OpenDirectURL(const std::string& address);
    /// Opens a page of the server, signed in.
    static void OpenURL(std::string_view path);

    /// SHA-512, in lower-case hexadecimal digits.
    static std::string ComputeHash(std::string_view text);

    void Inject(Engine::Container& services) override;
    void OnCreated() override;
    const std::string& SigningKey() const { return m_signingKey; }

    std::string server;        ///< The base address, without a closing "/"; empty until a server is approved.
    std::string sessionToken;  ///< Empty until the options have arrived.
    int requestNum = 0;        ///< How many tries have been sent.

private:
    /// Tells the player, with the address, so that he can open it himself.
    void ShowNotOpened(const std::string& address) const;
    Engine::Routine Send(std::shared_ptr<Request> request, Request::WWWResultCallback success, Request::WWWResultCallback failure,
                         int retries);

    std::string m_signingKey;
    Request::Factory m_requestsFactory;
    Orv::ILogger* m_logger = nullptr;
    Engine::World* m_world = nullptr;
};

}  // namespace Http
