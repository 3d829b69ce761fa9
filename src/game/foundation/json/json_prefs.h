#pragma once

#include "game/foundation/json/extract.h"

namespace Orv {

/// A short-lived reader of a JSON tree by paths such as "units/0/id", counted from the group that it is in.
/// Whatever is missing or cannot be converted reads as the fallback.
class JsonPrefs {
public:
    /// Borrows the tree.
    explicit JsonPrefs(const Json& data) : m_data(&data) {}
    explicit JsonPrefs(Json&& data) : m_owned(std::make_shared<Json>(std::move(data))), m_data(m_owned.get()) {}
    /// Parses a text. A malformed one is logged and reads as an empty tree.
    template <std::convertible_to<std::string_view> Text>
    explicit JsonPrefs(const Text& text) : JsonPrefs(Parse(text)) {}

    /// Null when the path leads nowhere.
    const Json* Find(std::string_view path) const;
    bool Contains(std::string_view path) const { return Find(path) != nullptr; }
    /// A null node when the path leads nowhere.
    const Json& Value(std::string_view path) const;

    /// An enumeration that cannot be read is also logged as an error.
    template <class T>
    T Value(std::string_view path, T fallback = {}) const {
        const Json& node = Value(path);
        std::optional<T> value = node.IsNull() ? std::nullopt : Convert<T>(node);
        if (std::is_enum_v<T> && !value) ReportUnreadable(path, typeid(T));
        return value ? std::move(*value) : std::move(fallback);
    }

    bool ValueBool(std::string_view path, bool fallback = false) const { return Value(path, fallback); }
    int ValueInt(std::string_view path, int fallback = 0) const { return Value(path, fallback); }
    std::int64_t ValueLong(std::string_view path, std::int64_t fallback = 0) const { return Value(path, fallback); }
    float ValueFloat(std::string_view path, float fallback = 0) const { return Value(path, fallback); }
    double ValueDouble(std::string_view path, double fallback = 0) const { return Value(path, fallback); }
    std::string ValueString(std::string_view path, std::string fallback = {}) const { return Value(path, std::move(fallback)); }
    /// These are empty when the path holds anything else.
    const Json::ItemList& ValueObjectList(std::string_view path) const { return Value(path).Items(); }
    const Json::MemberMap& ValueObjectDict(std::string_view path) const { return Value(path).Members(); }

    void BeginGroup(std::string_view path);
    /// Leaves one segment, however many `BeginGroup` entered.
    void EndGroup();
    std::string Group() const { return m_prefix.empty() ? "" : m_prefix.back(); }
    /// The keys or indices of the group's children that are lists or objects, and of the other children.
    std::vector<std::string> ChildGroups() const { return Children(true); }
    std::vector<std::string> ChildKeys() const { return Children(false); }

    std::string ToString() const { return m_data->Dump(); }

private:
    static Json Parse(std::string_view text);
    void ReportUnreadable(std::string_view path, const std::type_info& type) const;
    std::vector<std::string> Children(bool containers) const;

    std::shared_ptr<const Json> m_owned;
    const Json* m_data;
    std::vector<std::string> m_prefix;
};

}  // namespace Orv
