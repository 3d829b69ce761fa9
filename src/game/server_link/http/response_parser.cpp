#include "game/server_link/http/response_parser.h"

#include "engine/assets/fields.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {

void ResponseParser::Describe(Fields& fields) {
    fields.Optional("intFields", intFields);
    fields.Optional("boolFields", boolFields);
    fields.Optional("priceFields", priceFields);
    fields.Optional("listObjectFields", listObjectFields);
    fields.Optional("dictionaryStringObjectFields", dictionaryStringObjectFields);
}

Parameters ResponseParser::Parse(const JsonPrefs& prefs) const {
    ValueList values;
    for (const std::string& path : intFields) values.emplace_back(prefs.ValueInt(path));
    for (const std::string& path : boolFields) values.emplace_back(prefs.ValueBool(path));
    for (const std::string& path : priceFields) {
        const std::optional<Price> price = Price::FromDictionary(prefs.Value(path));
        values.push_back(price ? Box(*price) : Value());
    }
    for (const std::string& path : listObjectFields) values.emplace_back(Json(prefs.ValueObjectList(path)));
    for (const std::string& path : dictionaryStringObjectFields) values.emplace_back(Json(prefs.ValueObjectDict(path)));
    return Parameters(std::move(values));
}

}  // namespace Orv
