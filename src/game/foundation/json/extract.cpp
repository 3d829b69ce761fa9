/*
 * Reads JSON scalars leniently: a conversion first takes the node types that it can use directly
 * and otherwise parses the node's text, so 5 and "5" give the same number. The templates in the
 * header choose among these functions by the wanted type.
 */
#include "game/foundation/json/extract.h"

namespace Orv {

std::optional<bool> JsonConversion::ToBool(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsNumber()) return json.AsDouble() != 0;
    return ParseBool(json.AsString());
}

std::optional<std::int64_t> JsonConversion::ToInteger(const Json& json) {
    // Whole numbers are taken before the detour through double, which is exact only up to 2^53.
    if (json.IsInt()) return json.AsInt64();
    if (json.IsBool()) return json.AsBool();
    // The bound keeps `llrint` within 64 bits, where its result is defined; NaN fails the
    // comparison too. 2.5 gives 2 and 3.5 gives 4.
    if (json.IsNumber() && std::abs(json.AsDouble()) < 0x1p63) return std::llrint(json.AsDouble());
    return ParseInt64(json.AsString());
}

std::optional<double> JsonConversion::ToDouble(const Json& json) {
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsBool()) return json.AsBool();
    return ParseDouble(json.AsString());
}

std::optional<Decimal> JsonConversion::ToDecimal(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // An amount written as text is plain digits; only a number's own text form may carry an exponent.
    if (json.IsString() && json.AsString().find_first_of("eE") != std::string::npos) return std::nullopt;
    return Decimal::Parse(ToText(json).value_or(""));
}

std::optional<std::string> JsonConversion::ToText(const Json& json) {
    if (json.IsArray() || json.IsObject()) return std::nullopt;
    if (json.IsBool()) return Format("{0}", json.AsBool());
    if (json.IsInt()) return Format("{0}", json.AsInt64());
    return json.IsNumber() ? Format("{0}", json.AsDouble()) : json.AsString();
}

std::optional<int> JsonConversion::ToEnumNumber(const Json& json, const EnumInfo& info) {
    const std::string text = ToText(json).value_or("");
    // A number is taken as it stands, without a check that the enumeration has such a value.
    if (const std::optional<int> number = ParseInt(text)) return number;
    int flags = 0;
    for (const std::string& name : Split(text, ',')) {
        const std::optional<int> flag = info.Parse(Trim(name), true);
        if (!flag) return std::nullopt;
        // Names worth 1 and 4, joined by a comma, give 5; a single unknown name fails the whole
        // text.
        flags |= *flag;
    }
    return flags;
}

// A literal fallback would otherwise make `T` a `const char*`, which `Convert` cannot produce.
std::string ExtractOrDefault(const Json& record, std::string_view key, const char* fallback) {
    return ExtractOrDefault<std::string>(record, key, std::string(fallback));
}

}  // namespace Orv
