#include "game/server_link/http/data_exchange.h"

namespace Orv {
namespace {

/// The two values that lead a `DataRequest` or `DataResponse`, as the bag holds them.
struct DataAddressFields {
    std::optional<DataType> type;  ///< Left out by a sender that means the server.
    DataKey key = DataKey::None;
};

/// A `DataResponse`'s bag: its address, the outcome, the server's tree and the request's own fields. A route that has read
/// the answer passes it on as a boxed `JsonPrefs` in place of the tree; that reader borrows, has no empty form and is looked
/// up beside these fields (`PrefsOf`).
struct DataResponseFields {
    DataKey key = DataKey::None;
    bool success = false;
    std::optional<Json> tree;
    std::optional<IntFields> ints;
    std::optional<TextFields> texts;
    std::optional<ValueMap> objects;
};

/// The answer as a route passes it on after reading it; null when the bag holds the tree itself.
const JsonPrefs* PrefsOf(const Parameters& parameters) {
    return parameters.Find<JsonPrefs>();
}

}  // namespace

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
    const auto address = Unpack<DataAddressFields>(parameters);
    return {.type = address.type.value_or(DataType::Server), .key = address.key, .namesType = address.type.has_value()};
}

DataResponse DataResponse::FromParameters(const Parameters& parameters) {
    auto bag = Unpack<DataResponseFields>(parameters);
    DataResponse response{.key = bag.key, .success = bag.success};
    if (const JsonPrefs* prefs = PrefsOf(parameters)) {
        response.answer = Box(*prefs);
    } else if (bag.tree) {
        response.answer = *bag.tree;
    }
    response.fields = {.ints = std::move(bag.ints), .texts = std::move(bag.texts), .objects = std::move(bag.objects)};
    return response;
}

bool IsServerData(const Parameters& parameters, DataKey key) {
    const DataAddress address = DataAddress::FromParameters(parameters);
    return address.type == DataType::Server && address.key == key;
}

JsonPrefs AnswerOf(const Parameters& response) {
    if (const JsonPrefs* prefs = PrefsOf(response)) return *prefs;
    return JsonPrefs(Unpack<DataResponseFields>(response).tree.value_or(Json{}));
}

}  // namespace Orv
