/*
 * Converts between the typed request and response structs and the parameter bags that the bus
 * carries. Packing and unpacking of a response both go through DataResponseFields, so its members
 * and their order fix the shape of the bag for both directions. An answer travels as a tree or as
 * JsonPrefs, and the two functions that read it back look for the prefs first.
 */
#include "game/server_link/http/data_exchange.h"

namespace Orv {

Parameters DataResponse::ToParameters() const {
    const Json* tree = answer.Find<Json>();
    const JsonPrefs* prefs = answer.Find<JsonPrefs>();
    // The type is not set here, so it keeps its default and the bag names the server's side, even
    // for a local route.
    return Pack(DataResponseFields{.key = key,
                                   .success = success,
                                   .tree = tree ? std::optional(*tree) : std::nullopt,
                                   .prefs = prefs ? std::optional(*prefs) : std::nullopt,
                                   .ints = fields.ints,
                                   .texts = fields.texts,
                                   .objects = fields.objects});
}

DataAddress DataAddress::FromParameters(const Parameters& parameters) {
    const auto address = Unpack<DataAddressFields>(parameters);
    return {.type = address.type.value_or(DataType::Server), .key = address.key, .namesType = address.type.has_value()};
}

DataResponse DataResponse::FromParameters(const Parameters& parameters) {
    auto bag = Unpack<DataResponseFields>(parameters);
    DataResponse response{.key = bag.key, .success = bag.success};
    if (bag.prefs) {
        response.answer = Box(*bag.prefs);
    } else if (bag.tree) {
        response.answer = std::move(*bag.tree);
    }
    response.fields = {.ints = std::move(bag.ints), .texts = std::move(bag.texts), .objects = std::move(bag.objects)};
    return response;
}

bool IsServerData(const Parameters& parameters, DataKey key) {
    const DataAddress address = DataAddress::FromParameters(parameters);
    return address.type == DataType::Server && address.key == key;
}

JsonPrefs AnswerOf(const Parameters& response) {
    auto bag = Unpack<DataResponseFields>(response);
    if (bag.prefs) return *bag.prefs;
    // A response with neither form gives a reader over an empty Json, so callers have no missing
    // answer to handle.
    return JsonPrefs(std::move(bag.tree).value_or(Json{}));
}

}  // namespace Orv
