#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/http/url.h"

namespace Backend {

/// The fields of a request. Of a field that comes twice the first counts. A reader without a fallback refuses the request
/// when its field is missing or is not of its kind.
class Form {
public:
    explicit Form(std::string_view encoded) : m_fields(Engine::DecodeForm(encoded)) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    int Int(std::string_view name) const;
    int Int(std::string_view name, int fallback) const;
    std::int64_t Int64(std::string_view name) const;
    Engine::Json Document(std::string_view name) const;

    const Engine::FormFields& Fields() const { return m_fields; }

private:
    const std::string* Find(std::string_view name) const;

    Engine::FormFields m_fields;
};

}  // namespace Backend
