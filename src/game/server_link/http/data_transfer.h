#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "game/foundation/bus/scriptable_sender_base.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/error.h"

namespace Http {
class Response;
}

namespace Orv {

class ILocalization;
class ILogger;
class IUI;

/// A route: it serves the requests of one key, and sends a `DataResponse` for each.
class IDataTransfer : public virtual ISender {
public:
    virtual Orv::DataKey DataKey() const = 0;
    virtual void Send(const RequestFields& fields) = 0;
};

/// A route that posts to a path of the game server.
class ServerDataTransfer final : public ScriptableSenderBase, public IDataTransfer {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Orv::DataKey DataKey() const override { return m_dataKey; }
    void Send(const RequestFields& fields) override;
    /// The parameters of the `MessageBox` that tells the player of a failure; none when the player need not know.
    std::optional<Parameters> FailureBox(Http::Error error) const;

private:
    void CommonCallback(const Http::Response& response, bool success, const RequestFields& fields);
    void ReportFailure(const Http::Response& response) const;

    Orv::DataKey m_dataKey = Orv::DataKey::None;
    bool m_critical = true;  ///< Gets a second try, and a box when it fails.
    std::string m_path;
    bool m_sendFullData = false;  ///< Passes the answer on as `Json`, not as `JsonPrefs`.

    IUI* m_ui = nullptr;
    ILocalization* m_localization = nullptr;
    ILogger* m_logger = nullptr;
};

/// A route that answers with success at once, without asking anybody.
class LocalDataTransfer final : public ScriptableSenderBase, public IDataTransfer {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Orv::DataKey DataKey() const override { return m_dataKey; }
    void Send(const RequestFields& fields) override;

private:
    Orv::DataKey m_dataKey = Orv::DataKey::None;
    ILogger* m_logger = nullptr;
};

/// A file of routes of one kind.
template <class Route>
struct RouteTable final : Asset {
    void Describe(Fields& fields) override { fields.Required("routes", routes); }

    std::vector<std::shared_ptr<Route>> routes;
};

}  // namespace Orv
