#include "game/server_link/http/data_exchange.h"

namespace Orv {

Parameters DataResponse::ToParameters() const {
    return {DataType::Server,
            key,
            success,
            answer,
            fields.ints ? Box(*fields.ints) : Value(),
            fields.texts ? Box(*fields.texts) : Value(),
            fields.objects ? Value(*fields.objects) : Value()};
}

DataAddress DataAddress::FromParameters(const Parameters& parameters) {
    return {.type = parameters.Get<DataType>(), .key = parameters.Get<DataKey>(), .namesType = parameters.Has<DataType>()};
}

DataResponse DataResponse::FromParameters(const Parameters& parameters) {
    DataResponse response{.key = DataAddress::FromParameters(parameters).key, .success = parameters.Get<bool>()};
    if (const auto* prefs = parameters.Find<JsonPrefs>()) {
        response.answer = Box(*prefs);
    } else if (const auto* tree = parameters.Find<Json>()) {
        response.answer = *tree;
    }
    if (const auto* ints = parameters.Find<IntFields>()) response.fields.ints = *ints;
    if (const auto* texts = parameters.Find<TextFields>()) response.fields.texts = *texts;
    if (const auto* objects = parameters.Find<ValueMap>()) response.fields.objects = *objects;
    return response;
}

bool IsServerData(const Parameters& parameters, DataKey key) {
    const DataAddress address = DataAddress::FromParameters(parameters);
    return address.type == DataType::Server && address.key == key;
}

JsonPrefs AnswerOf(const Parameters& response) {
    if (const auto* prefs = response.Find<JsonPrefs>()) return *prefs;
    return JsonPrefs(response.Get<Json>());
}

}  // namespace Orv
