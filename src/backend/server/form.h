#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/http/url.h"

namespace Backend {

/// The fields of a request. Of a field that comes twice the first counts. A reader without a fallback refuses the request
/// when its field is missing or is not of its kind. The fields that hold a JSON list or object are parsed as the form is made,
/// so that a server can read a large document before it takes the lock that its requests share.
class Form {
public:
    explicit Form(std::string_view encoded);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    int Int(std::string_view name) const;
    int Int(std::string_view name, int fallback) const;
    std::int64_t Int64(std::string_view name) const;
    const Engine::Json& Document(std::string_view name) const;
    /// A document that is a list of at most `longest` items.
    const Engine::Json& List(std::string_view name, std::size_t longest) const;

    const Engine::FormFields& Fields() const { return m_fields; }

private:
    const std::string* Find(std::string_view name) const;

    Engine::FormFields m_fields;
    /// By field name; none for a field that is no JSON text.
    mutable std::map<std::string, std::optional<Engine::Json>, std::less<>> m_documents;
};

}  // namespace Backend
