#pragma once

#include <map>
#include <memory>

#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/i_data_handler.h"

namespace Http {
class Manager;
}  // namespace Http

namespace Orv {

class IDataTransfer;
class ILogger;
class IServerList;

/// Finds the route of each request among the assets in "Entities/DataTransfers/", and passes the routes' answers on.
class DataHandler final : public MonoSenderBase, public IDataHandler {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;

    template <class Route>
    void AddRoutes(std::string_view folder, Container& services);
    void Send(DataKey key, const Parameters& parameters);
    RequestFields ReadFields(DataKey key, const Parameters& parameters) const;
    Routine AnswerNextFrame(Parameters response);

    std::map<DataKey, std::shared_ptr<IDataTransfer>> m_routes;
    IServerList* m_serverList = nullptr;
    Http::Manager* m_http = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
