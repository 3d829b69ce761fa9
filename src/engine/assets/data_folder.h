#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Engine {

/// The authored files. Paths are relative, use '/', and never lead outside.
class DataFolder {
public:
    explicit DataFolder(std::string root) : m_roots{std::move(root)} {}

    /// Lays another folder over this one: its files are found first.
    void Overlay(std::string root) { m_roots.insert(m_roots.begin(), std::move(root)); }

    bool Has(std::string_view path) const { return Locate(path).has_value(); }
    std::optional<std::string> TryRead(std::string_view path) const;

    /// These throw a `DataError` for a file that is missing or malformed.
    std::string Read(std::string_view path) const;
    Json ReadJson(std::string_view path) const;

    /// The paths of all files in a folder and below it, in name order.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::optional<std::string> Locate(std::string_view path) const;

    std::vector<std::string> m_roots;
};

}  // namespace Engine
