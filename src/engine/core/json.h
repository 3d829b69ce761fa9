#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Engine {

/// A JSON value. Members keep their order, and integers stay apart from floats. Reading never fails: a mismatch gives the
/// fallback.
class Json {
public:
    using ItemList = std::vector<Json>;
    using MemberMap = OrderedMap<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : m_data(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : m_data(static_cast<std::int64_t>(value)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(ItemList items);
    Json(MemberMap members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    /// Takes its argument by value, so a value can be given one of its own descendants.
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members);
    /// An array of everything in a range.
    template <class Range>
    static Json ArrayOf(const Range& range) {
        return ItemList(std::begin(range), std::end(range));
    }

    /// Arrays and objects that `Parse` takes nested in each other at the most.
    static constexpr std::size_t kDeepest = 128;

    /// On failure `error` receives the reason, with line and column. A text nested deeper than `kDeepest` is refused.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact text, or one entry a line when `indent` is positive.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool IsBool() const { return std::holds_alternative<bool>(m_data); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(m_data); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(m_data); }
    bool IsString() const { return std::holds_alternative<std::string>(m_data); }
    bool IsArray() const { return std::holds_alternative<ItemList>(m_data); }
    bool IsObject() const { return std::holds_alternative<MemberMap>(m_data); }

    bool AsBool(bool fallback = false) const;
    /// A float is truncated; a number out of range gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const;
    std::string AsString(std::string_view fallback) const;

    /// The const forms are empty on a mismatch. The others make an array or object of null, and on any other mismatch give a
    /// scratch container, so that reading through a mutable value never destroys it.
    const ItemList& Items() const;
    ItemList& Items();
    const MemberMap& Members() const;
    MemberMap& Members();

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when absent.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// Adds the member when it is absent.
    Json& operator[](std::string_view key);
    /// Out of range gives a scratch null; only `Push` grows an array.
    Json& operator[](std::size_t index);

    Json& Push(Json item);
    bool Erase(std::string_view key);
    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;
    /// Arrays and objects nested in each other at the most, this one among them: 0 for anything else.
    std::size_t Depth() const;

    /// Numbers are compared by value, and members in any order.
    bool operator==(const Json& other) const;

private:
    template <class T>
    T& Mutable();

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ItemList, MemberMap> m_data;
};

}  // namespace Engine
