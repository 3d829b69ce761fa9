#include "backend/server/form.h"

#include <algorithm>

#include "backend/server/refusal.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

template <class T>
T Required(std::optional<T> value) {
    Require(value.has_value());
    return std::move(*value);
}

}  // namespace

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

int Form::Int(std::string_view name, int fallback) const {
    return Engine::ParseInt(Text(name, "")).value_or(fallback);
}

std::int64_t Form::Int64(std::string_view name) const {
    return Required(Engine::ParseInt64(Text(name)));
}

Engine::Json Form::Document(std::string_view name) const {
    return Required(Engine::Json::Parse(Text(name)));
}

}  // namespace Backend
