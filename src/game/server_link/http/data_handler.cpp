/*
 * Carries requests for the game server to their routes and the answers back. Inject fills one map
 * of routes by key and subscribes the handler to each route; a DataRequest then finds its route,
 * has its bag turned into RequestFields and is sent. The route's DataResponse comes in through
 * Reaction and goes on to the handler's own subscribers a frame later. Requests and responses of
 * another side are ignored.
 */
#include "game/server_link/http/data_handler.h"

#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/credentials.h"
#include "game/server_link/http/data_transfer.h"
#include "game/server_link/http/i_server_list.h"
#include "game/server_link/http/manager.h"
#include "game/server_link/http/server_choice_messages.h"

namespace Orv {
namespace {

template <class Map>
std::string CountOf(const std::optional<Map>& map) {
    // An absent map gives an empty text and an empty map gives 0, so the log tells the two apart.
    return map ? std::to_string(map->size()) : "";
}

template <class Map>
std::string Listed(const std::optional<Map>& map) {
    std::string lines;
    for (const auto& [name, value] : map.value_or(Map())) {
        // Masking goes by the field's name, so the value of a field that IsCredential recognises
        // is left out of the text.
        lines += Http::IsCredential(name) ? fmt::format("\n{}: {}", name, Http::kMask) : fmt::format("\n{}: {}", name, value);
    }
    return lines;
}

}  // namespace

void DataHandler::Inject(Container& services) {
    services.Fill(m_serverList, m_http);
    m_logger = &services.Get<ILogger>("http");
    // Of two routes for a key the later counts, so the server's wins.
    AddRoutes<LocalDataTransfer>("Entities/DataTransfers/LocalTransfers/", services);
    AddRoutes<ServerDataTransfer>("Entities/DataTransfers/ServerTransfers/", services);
}

template <class Route>
void DataHandler::AddRoutes(std::string_view folder, Container& services) {
    for (const auto& table : services.Get<Resources>().LoadAll<RouteTable<Route>>(folder)) {
        for (const auto& route : table->routes) {
            route->Inject(services);
            route->AddSubscriber(*this);
            m_routes[route->DataKey()] = route;
        }
    }
}

void DataHandler::OnCreated() {
    m_serverList->AddSubscriber(*this);
}

void DataHandler::Reaction(Message message, const Parameters& parameters) {
    // This message is handled before the address is read, because its bag holds a url and not a
    // side and a key.
    if (message == Message::ServerApproved) {
        m_http->server = Unpack<ServerApprovedMessage>(parameters).url;
        m_logger->Log("[DataHandler] OnServerApproved {}", m_http->server);
        return;
    }
    const DataAddress address = DataAddress::FromParameters(parameters);
    if (message == Message::DataRequest && address.type == DataType::Server) {
        Send(address.key, parameters);
    } else if (message == Message::DataResponse && address.type == DataType::Server) {
        Start(AnswerNextFrame(parameters));
    }
}

void DataHandler::Send(DataKey key, const Parameters& parameters) {
    const auto route = m_routes.find(key);
    // A key without a route ends here with a log line: no DataResponse follows, so the sender must
    // not count on an answer.
    if (route == m_routes.end()) return m_logger->Error("TranfersDictionary is not contains {}", key);
    const RequestFields fields = ReadFields(key, parameters);
    if (m_logger->IsVerboseEnabled()) {
        m_logger->Verbose("{} send to server {}! Parameters: {}", Owner().Name(), key,
                          Listed(fields.ints) + Listed(fields.texts) + Listed(fields.objects));
    }
    m_logger->Log("{} Send To Local/Server: {}, json: {}!", Owner().Name(), key,
                  fields.objects ? CountOf(fields.objects) : " none");
    route->second->Send(fields);
}

RequestFields DataHandler::ReadFields(DataKey key, const Parameters& parameters) const {
    auto request = Unpack<DataRequestMessage>(parameters);
    RequestFields fields{.objects = std::move(request.objects)};
    const std::string name = request.name.value_or("");
    const std::string text = request.text.value_or("");
    const int number = request.number.value_or(0);
    // The name decides the form. Without one the two maps are taken as they are; with one they are
    // ignored and a map of one entry is built. Name "id" with number 3 gives ints {id: 3}, and
    // name "id" with text "a" gives texts {id: a}. The objects are kept in each case.
    if (name.empty()) {
        fields.ints = std::move(request.ints);
        fields.texts = std::move(request.texts);
        m_logger->Log("send as <intDictionary, stringDictionary>() - {}: {}, {}", key, CountOf(fields.ints),
                      CountOf(fields.texts));
    } else if (text.empty()) {
        fields.ints = IntFields{{name, number}};
        m_logger->Log("{} send as <string, int>() - {}: {}", Owner().Name(), name, number);
    } else {
        fields.texts = TextFields{{name, text}};
        m_logger->Log("{} send as <string, sting>() - [{}:] {}", Owner().Name(), name, number);
    }
    return fields;
}

// The bag is taken by value because the coroutine resumes after its caller has returned, when a
// reference could dangle.
Routine DataHandler::AnswerNextFrame(Parameters response) {
    co_await NextFrame();
    Event(Message::DataResponse, response);
}

}  // namespace Orv
