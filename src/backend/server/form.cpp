/*
 * Decodes a request's fields once and gives them out as text, numbers or JSON. The constructor
 * parses the fields that look like lists or objects; Document parses any other field when it is
 * first asked for and keeps the result beside them. Readers without a fallback end in Require,
 * which refuses the request.
 */
#include "backend/server/form.h"

#include <algorithm>
#include <set>

#include "backend/server/refusal.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

template <class T>
T Required(std::optional<T> value) {
    Require(value.has_value());
    return std::move(*value);
}

bool LooksLikeDocument(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Engine::kWhiteSpace);
    return first != std::string_view::npos && (text[first] == '[' || text[first] == '{');
}

}  // namespace

Form::Form(std::string_view encoded) : m_fields(Engine::DecodeForm(encoded)) {
    std::set<std::string_view> seen;
    // Repeats are passed over, as Find returns the first match: of "a=1&a=[2]" the list is never
    // parsed.
    for (const auto& [name, text] : m_fields) {
        if (seen.insert(name).second && LooksLikeDocument(text)) m_documents.emplace(name, Engine::Json::Parse(text));
    }
}

const std::string* Form::Find(std::string_view name) const {
    auto field = std::ranges::find(m_fields, name, &Engine::FormFields::value_type::first);
    return field == m_fields.end() ? nullptr : &field->second;
}

const std::string& Form::Text(std::string_view name) const {
    const std::string* text = Find(name);
    Require(text != nullptr);
    return *text;
}

std::string Form::Text(std::string_view name, std::string_view fallback) const {
    const std::string* text = Find(name);
    return text ? *text : std::string(fallback);
}

int Form::Int(std::string_view name) const {
    return Required(Engine::ParseInt(Text(name)));
}

// A field that is present but holds no number gives the fallback too, where the reader without one
// refuses.
int Form::Int(std::string_view name, int fallback) const {
    return Engine::ParseInt(Text(name, "")).value_or(fallback);
}

std::int64_t Form::Int64(std::string_view name) const {
    return Required(Engine::ParseInt64(Text(name)));
}

const Engine::Json& Form::Document(std::string_view name) const {
    auto parsed = m_documents.find(name);
    // Text refuses a missing field before anything is stored. Text that is no JSON is kept as an
    // empty optional, so it is parsed once and refused below each time.
    if (parsed == m_documents.end()) parsed = m_documents.emplace(std::string(name), Engine::Json::Parse(Text(name))).first;
    Require(parsed->second.has_value());
    return *parsed->second;
}

const Engine::Json& Form::List(std::string_view name, std::size_t longest) const {
    const Engine::Json& list = Document(name);
    Require(list.IsArray() && list.Size() <= longest);
    return list;
}

}  // namespace Backend
