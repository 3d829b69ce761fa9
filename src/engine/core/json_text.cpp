#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace Engine {
namespace {

/// Builds a value from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    std::string error;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here. One above 2^63 - 1 does not fit
    // the integer kind and becomes a double, which may lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // A key arrives before its value and waits here for `Place`. One string is enough for nested
    // objects, because an inner container is placed under its key before its own keys overwrite
    // it.
    bool key(std::string& name) override {
        m_key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        // The library's message opens with an identifier in square brackets; only what follows it
        // is kept.
        const std::string_view reason = failure.what();
        error = reason.substr(reason.find("] ") + 2);
        return false;
    }

private:
    // Returns the value where it is stored, not the argument, so that `Open` can keep its address.
    Json& Place(Json value) {
        if (m_open.empty()) return root = std::move(value);
        Json& parent = *m_open.back();
        return parent.IsArray() ? parent.Push(std::move(value)) : parent.Members().Set(m_key, std::move(value));
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // These pointers hold because only the innermost container receives entries: the storage
        // that an outer one lies in does not grow until the inner one is closed.
        m_open.push_back(&Place(std::move(container)));
        // The new container is already counted, so 128 levels pass and the 129th ends the parse.
        if (m_open.size() > Json::kDeepest) error = "nested too deeply";
        return error.empty();
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    std::vector<Json*> m_open;
    std::string m_key;
};

nlohmann::ordered_json ToDocument(const Json& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    // Integers come before `IsNumber`, which holds for them too and would turn them into floats.
    if (value.IsInt()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    auto document = value.IsArray() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
    for (const Json& item : value.Items()) document.push_back(ToDocument(item));
    // The keys are known to differ, so they go in without the document's own search for each, which takes quadratic time.
    if (value.IsObject()) {
        auto& members = document.get_ref<nlohmann::ordered_json::object_t&>();
        members.reserve(value.Members().size());
        for (const auto& [key, member] : value.Members()) members.Container::emplace_back(key, ToDocument(member));
    }
    return document;
}

/// Appends a string as the library writes it. Text that is not plain ASCII goes through the library itself, which replaces
/// what is not UTF-8.
void WriteString(std::string_view text, std::string& out) {
    // `char` may be signed, and bytes from 0x80 up would then compare as negative and pass for
    // ASCII without the cast.
    if (!std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; })) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (const char each : text) {
        switch (each) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The remaining control characters have no short escape and get two hexadecimal
            // digits: 0x1F splits into 1 and 15, written as 1 and f.
            if (static_cast<unsigned char>(each) < 0x20) {
                constexpr char kDigits[] = "0123456789abcdef";
                out += "\\u00";
                out += kDigits[each >> 4];
                out += kDigits[each & 0xF];
            } else {
                out += each;
            }
        }
    }
    out += '"';
}

/// Appends the compact text of a value, the same as the library's, without building the library's copy of the value first.
void WriteCompact(const Json& value, std::string& out) {
    if (value.IsNull()) {
        out += "null";
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsInt()) {
        char digits[24];
        // A 64-bit integer takes at most 20 characters with its sign, so the buffer cannot run
        // out.
        out.append(digits, std::to_chars(digits, std::end(digits), value.AsInt64()).ptr);
    } else if (value.IsNumber()) {
        // Left to the library so that floats read the same as in indented text: 1.0 keeps its
        // ".0", and NaN and infinity become null.
        out += nlohmann::json(value.AsDouble()).dump();
    } else if (value.IsString()) {
        WriteString(value.AsString(), out);
    } else if (value.IsArray()) {
        out += '[';
        for (bool isFirst = true; const Json& item : value.Items()) {
            // The comma goes before each item but the first, so an empty array gives "[]".
            if (!std::exchange(isFirst, false)) out += ',';
            WriteCompact(item, out);
        }
        out += ']';
    } else {
        out += '{';
        for (bool isFirst = true; const auto& [key, member] : value.Members()) {
            if (!std::exchange(isFirst, false)) out += ',';
            WriteString(key, out);
            out += ':';
            WriteCompact(member, out);
        }
        out += '}';
    }
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    JsonBuilder builder;
    // Text left over after the value counts as a failure too. A half-built root goes away with the
    // builder, and `error` is written only on failure.
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
    if (error) *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    // By default the library throws on bytes that are not UTF-8; here they are replaced, as in
    // `WriteString`. An indent of zero or less gives compact text.
    if (indent > 0) return ToDocument(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string text;
    WriteCompact(*this, text);
    return text;
}

}  // namespace Engine
