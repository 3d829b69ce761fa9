#include "game/server_link/http/data_exchange.h"

namespace Orv {

bool IsServerData(const Parameters& parameters, DataKey key) {
    return parameters.Get<DataType>() == DataType::Server && parameters.Get<DataKey>() == key;
}

JsonPrefs AnswerOf(const Parameters& response) {
    if (const auto* prefs = response.Find<JsonPrefs>()) return *prefs;
    return JsonPrefs(response.Get<Json>());
}

}  // namespace Orv
