/*
 * Holds a JSON value in one variant and gives forgiving access to it. Const readers answer a
 * mismatch with the fallback or a shared empty value, so the loops and sizes built on `Items` and
 * `Members` need no type checks of their own. Mutable access goes through `Mutable`, or checks the
 * type first where null must not turn into a container.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// One shared instance for each type, so that a reference can be returned when there is nothing to
// refer to.
template <class T>
const T& Empty() {
    static const T empty;
    return empty;
}

// Reset on each call: what is written to it is gone at the next mismatch of the same type on the
// same thread, and a reference kept from an earlier call sees the reset.
template <class T>
T& Scratch() {
    thread_local T scratch;
    return scratch = T();
}

// Widening 0.1f directly would give 0.10000000149011612; reading back its shortest text, "0.1",
// gives the double 0.1. The plain widening remains if the text cannot be read.
double ShortestDouble(float value) {
    char text[32];
    double result = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, result);
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : m_data(ShortestDouble(value)) {}
Json::Json(double value) : m_data(value) {}
Json::Json(const char* text) : m_data(std::string(text)) {}
Json::Json(std::string_view text) : m_data(std::string(text)) {}
Json::Json(std::string text) : m_data(std::move(text)) {}
Json::Json(ItemList items) : m_data(std::in_place_type<ItemList>, std::move(items)) {}
Json::Json(MemberMap members) : m_data(std::in_place_type<MemberMap>, std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    m_data = std::move(other.m_data);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    return ItemList(items);
}
Json Json::Object() {
    return MemberMap();
}
Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    return MemberMap(members);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(m_data) : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    // A number beyond an int gives the fallback, not the nearest int: with the default, 3000000000
    // reads as 0.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInt()) return std::get<std::int64_t>(m_data);
    const double* number = std::get_if<double>(&m_data);
    // The bound keeps the cast defined. NaN fails the comparison and so gets the fallback too.
    return number && std::abs(*number) < 0x1p63 ? static_cast<std::int64_t>(*number) : fallback;
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    if (IsInt()) return static_cast<double>(AsInt64());
    return IsNumber() ? std::get<double>(m_data) : fallback;
}

const std::string& Json::AsString() const {
    return IsString() ? std::get<std::string>(m_data) : Empty<std::string>();
}
std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? AsString() : std::string(fallback);
}

template <class T>
T& Json::Mutable() {
    if (IsNull()) return m_data.emplace<T>();
    T* held = std::get_if<T>(&m_data);
    return held ? *held : Scratch<T>();
}

const Json::ItemList& Json::Items() const {
    return IsArray() ? std::get<ItemList>(m_data) : Empty<ItemList>();
}
Json::ItemList& Json::Items() {
    return Mutable<ItemList>();
}
const Json::MemberMap& Json::Members() const {
    return IsObject() ? std::get<MemberMap>(m_data) : Empty<MemberMap>();
}
Json::MemberMap& Json::Members() {
    return Mutable<MemberMap>();
}
const Json* Json::Find(std::string_view key) const {
    return Members().Find(key);
}
// The type is checked first because the mutable `Members` would turn null into an object, and a
// search must not change the value.
Json* Json::Find(std::string_view key) {
    return IsObject() ? Members().Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : Empty<Json>();
}

const Json& Json::operator[](std::size_t index) const {
    // For anything but an array `Items` is empty, so the size check covers a mismatch as well.
    return index < Items().size() ? Items()[index] : Empty<Json>();
}
Json& Json::operator[](std::string_view key) {
    // Null is let through so that an assignment can build a path: on a null value, `json["a"]["b"]
    // = 1` makes two nested objects.
    return IsNull() || IsObject() ? Members()[key] : Scratch<Json>();
}
Json& Json::operator[](std::size_t index) {
    return IsArray() && index < Size() ? Items()[index] : Scratch<Json>();
}
// Null becomes an array first. On any other mismatch the item lands in the scratch list and the
// value stays as it was. The reference returned may dangle after the next push, which can move the
// items.
Json& Json::Push(Json item) {
    return Items().emplace_back(std::move(item));
}
bool Json::Erase(std::string_view key) {
    return IsObject() && Members().Erase(key);
}
std::size_t Json::Size() const {
    return IsArray() ? Items().size() : Members().size();
}

std::size_t Json::Depth() const {
    // At most one of the loops has anything to visit. In [[1], 2] the numbers give 0, the inner
    // array 1 and the outer 2.
    std::size_t deepest = 0;
    for (const Json& item : Items()) deepest = std::max(deepest, item.Depth());
    for (const auto& [key, member] : Members()) deepest = std::max(deepest, member.Depth());
    return IsArray() || IsObject() ? deepest + 1 : 0;
}

bool Json::operator==(const Json& other) const {
    // An integer and a float are compared as doubles, so 1 equals 1.0. Two integers are left to
    // the variant, since different ones above 2^53 can share a double.
    if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) return AsDouble() == other.AsDouble();
    return m_data == other.m_data;
}

}  // namespace Engine
