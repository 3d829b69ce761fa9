#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/class_registry.h"
#include "engine/core/color.h"
#include "engine/core/decimal.h"
#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

class Resources;

/// Where fields are being read from.
struct FieldScope {
    using Filter = bool (*)(Object&);

    Resources& resources;
    std::function<std::string()> place;                        ///< The file and the place in it, for errors.
    std::function<Object*(std::string_view, Filter)> resolve;  ///< Follows a path to an object; empty outside a template.
};

/// One value of an authored file, which knows where it stands.
///
/// It reads numbers, text, enumerations by name, vectors and colours, a rotation as Euler angles, lists, maps, optionals,
/// a `Handle` as a path, a `shared_ptr` to an asset as a resource path or in place, and any type that has `Describe(Fields&)`,
/// `static std::optional<T> FromJson(const Json&)` or a free `ReadField(const Field&, T&)`.
class Field {
public:
    Field(const Json& json, const FieldScope& scope) : m_json(json), m_scope(scope) {}

    const Json& Raw() const { return m_json; }
    Resources& GetResources() const { return m_scope.resources; }

    /// These borrow from this field, and `Member` from its key.
    Field Member(std::string_view key) const;
    Field Item(std::size_t index) const;

    /// The file and the place in it.
    std::string Path() const;
    [[noreturn]] void Fail(std::string_view reason) const;
    void Expect(bool holds, std::string_view what) const;

    template <class T>
    void Read(T& target) const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    Object& FollowReference(FieldScope::Filter accepts, const std::type_info& type) const;
    std::shared_ptr<Asset> LoadAsset(ClassRegistry::Maker fallback) const;
    int ReadEnum(const EnumInfo& info) const;

private:
    const Json& m_json;
    const FieldScope& m_scope;
    const Field* m_parent = nullptr;
    std::string_view m_key;
    std::optional<std::size_t> m_index;
};

/// The members of one JSON object, as a class's `Describe` asks for them. A member that nobody asks for is an error.
class Fields {
public:
    explicit Fields(const Field& object);

    template <class T>
    void Required(std::string_view name, T& target) {
        if (!Optional(name, target)) FailMissing(name);
    }

    /// Leaves the target as it is, and answers false, when the member is absent or null.
    template <class T>
    bool Optional(std::string_view name, T& target) {
        if (!Take(name)) return false;
        m_object.Member(name).Read(target);
        return true;
    }

    /// Marks a member as known, and tells whether it is there.
    bool Take(std::string_view name);

    /// The whole object, for a class that reads it by hand; no member counts as unknown then.
    const Field& Whole();

    [[noreturn]] void Fail(std::string_view reason) const { m_object.Fail(reason); }
    void RejectUnknown() const;

private:
    [[noreturn]] void FailMissing(std::string_view name) const;

    const Field& m_object;
    std::vector<bool> m_taken;
};

void ReadField(const Field& field, bool& target);
void ReadField(const Field& field, int& target);
void ReadField(const Field& field, std::int64_t& target);
void ReadField(const Field& field, float& target);
void ReadField(const Field& field, double& target);
void ReadField(const Field& field, Decimal& target);
void ReadField(const Field& field, std::string& target);
/// A vector is a list of numbers, or one number for all axes.
void ReadField(const Field& field, Vec2& target);
void ReadField(const Field& field, Vec3& target);
void ReadField(const Field& field, Vec4& target);
void ReadField(const Field& field, Quat& target);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a] or [colour, alpha].
void ReadField(const Field& field, Color& target);
void ReadField(const Field& field, Json& target);

template <NamedEnum E>
void ReadField(const Field& field, E& target) {
    target = static_cast<E>(field.ReadEnum(EnumInfoOf(E{})));
}

template <class T>
void ReadField(const Field& field, std::optional<T>& target) {
    target = field.Raw().IsNull() ? std::nullopt : std::optional(field.As<T>());
}

template <class T>
void ReadField(const Field& field, std::vector<T>& target) {
    field.Expect(field.Raw().IsArray(), "a list");
    target.clear();
    for (std::size_t i = 0; i < field.Raw().Items().size(); ++i) target.push_back(field.Item(i).As<T>());
}

template <class T, std::size_t Size>
void ReadField(const Field& field, std::array<T, Size>& target) {
    field.Expect(field.Raw().Items().size() == Size, "a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i) field.Item(i).Read(target[i]);
}

/// Keys are texts, enumerator names or whole numbers.
template <class K, class V>
void ReadField(const Field& field, OrderedMap<K, V>& target) {
    field.Expect(field.Raw().IsObject(), "an object");
    target.clear();
    for (const auto& [name, json] : field.Raw().Members()) {
        const Field member = field.Member(name);
        if constexpr (NamedEnum<K>) {
            const auto key = ParseEnum<K>(name);
            member.Expect(key.has_value(), "an enumerator's name as the key");
            member.Read(target[*key]);
        } else if constexpr (std::is_integral_v<K>) {
            const Json key = Json::Parse(name).value_or(Json());
            member.Expect(key.IsInt(), "a whole number as the key");
            member.Read(target[key.AsInt()]);
        } else {
            member.Read(target[name]);
        }
    }
}

template <class T>
void ReadField(const Field& field, Handle<T>& target) {
    const auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    target = field.Raw().IsNull() ? nullptr : dynamic_cast<T*>(&field.FollowReference(accepts, typeid(T)));
}

template <class T>
void ReadField(const Field& field, std::shared_ptr<T>& target) {
    using Plain = std::remove_const_t<T>;
    if (field.Raw().IsNull()) {
        target = nullptr;
    } else if constexpr (std::derived_from<Plain, Asset> || std::is_abstract_v<Plain>) {
        target = std::dynamic_pointer_cast<T>(field.LoadAsset(ClassRegistry::MakerOf<Plain>()));
        if (!target) field.Fail("expected a " + TypeName(typeid(T)));
    } else {
        auto record = std::make_shared<Plain>();
        field.Read(*record);
        target = std::move(record);
    }
}

template <class T>
void Field::Read(T& target) const {
    if constexpr (requires { ReadField(*this, target); }) {
        ReadField(*this, target);
    } else if constexpr (requires(Fields& fields) { target.Describe(fields); }) {
        Fields fields(*this);
        target.Describe(fields);
        fields.RejectUnknown();
    } else {
        std::optional<T> parsed = T::FromJson(m_json);
        if (!parsed) Fail("expected a " + TypeName(typeid(T)));
        target = std::move(*parsed);
    }
}

}  // namespace Engine
