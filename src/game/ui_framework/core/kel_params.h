#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Sprite;
}

namespace Orv {

/// The arguments of a UI event or of a set-up: positional values, named values and a tag. A reader asks for the n-th value of a
/// type, so only the order among values of one type matters. Copies share one bag, which is why a const one can be changed.
class KelParams {
public:
    KelParams() : m_bag(std::make_shared<Bag>()) {}
    /// `{3, "text", unit}`. Null values are left out.
    KelParams(std::initializer_list<Value> values) : KelParams(ValueList(values)) {}
    explicit KelParams(const ValueList& values);

    /// Also takes pointers to objects, plain records and other bags, whose values it merges in.
    template <class... Ts>
    static KelParams New(Ts&&... values) {
        return KelParams().Add(std::forward<Ts>(values)...);
    }
    /// A bag that takes no named values and ignores fallbacks until something is added.
    static KelParams Empty();

    template <class... Ts>
    KelParams Add(Ts&&... values) const {
        m_bag->isEmpty = false;
        (Append(ToValue(std::forward<Ts>(values))), ...);
        return *this;
    }
    template <class... Ts>
    KelParams AddIf(bool condition, Ts&&... values) const {
        return condition ? Add(std::forward<Ts>(values)...) : *this;
    }
    KelParams AddByID(const Value& key, const Value& value) const;
    KelParams ID(const Value& tag) const;
    /// Replaces all positional values of the same type.
    KelParams Set(const Value& value) const;
    KelParams Merge(const KelParams& other) const;
    KelParams MergeNamed(const KelParams& other) const;
    KelParams MergeID(const KelParams& other) const;
    KelParams Clone() const { return KelParams().Merge(*this); }

    bool IsEmpty() const { return m_bag->isEmpty; }
    int Count() const { return static_cast<int>(m_bag->values.size()); }
    const ValueList& GetParam() const { return m_bag->values; }
    const OrderedMap<Value, Value>& NamedParam() const { return m_bag->named; }
    Value GetAt(int index = 0) const;

    /// A pointer for an object type, else a copy.
    template <class T>
    Value::Result<T> Get(int index = 0, Value::Result<T> fallback = {}) const {
        if (IsEmpty()) return {};
        const Value* value = FindNth<T>(GetParam(), index);
        return value ? value->Get<T>() : fallback;
    }
    bool Bool() const { return Get<bool>(); }
    int Int() const { return Get<int>(); }
    float Float() const { return Get<float>(); }
    std::string String() const { return Get<std::string>(); }
    std::shared_ptr<Engine::Sprite> Sprite() const;
    Vec2 Vector2() const { return Get<Vec2>(); }
    Vec3 Vector3() const { return Get<Vec3>(); }
    Vec4 Vector4() const { return Get<Vec4>(); }

    template <class T>
    std::vector<Value::Result<T>> GetList() const {
        std::vector<Value::Result<T>> matches;
        for (const Value& value : GetParam()) {
            if (value.Is<T>()) matches.push_back(value.Get<T>());
        }
        return matches;
    }
    template <class T>
    Value::Result<T> GetLast() const {
        const auto matches = GetList<T>();
        return matches.empty() ? Value::Result<T>{} : matches.back();
    }
    template <class T>
    bool Contains() const {
        return FindNth<T>(GetParam(), 0) != nullptr;
    }
    bool Contains(const Value& value) const;

    /// Warns when the value is missing or of another type.
    template <class T>
    std::optional<Value::Result<T>> TryGetByID(const Value& key) const {
        const Value* value = m_bag->named.Find(key);
        if (value && value->Is<T>()) return value->Get<T>();
        WarnOfNamed(key, typeid(T));
        return std::nullopt;
    }
    template <class T>
    Value::Result<T> GetByID(const Value& key, Value::Result<T> fallback = {}) const {
        return IsEmpty() ? fallback : TryGetByID<T>(key).value_or(fallback);
    }
    bool ContainsByID(const Value& key) const { return m_bag->named.Contains(key); }

    bool HasID() const { return !m_bag->tag.IsNull(); }
    template <class T>
    Value::Result<T> GetID() const {
        if (HasID() && !m_bag->tag.Is<T>()) ReportTag(typeid(T));
        return m_bag->tag.Get<T>();
    }

    /// The distinct types of the positional values, in order of first appearance.
    std::vector<const std::type_info*> GetTypes() const;
    const std::type_info* GetTypeAt(int index = 0) const;
    std::string ToString() const;

private:
    /// The shared content: a tag, values in order and named ones.
    struct Bag {
        bool isEmpty = false;
        Value tag;
        ValueList values;
        OrderedMap<Value, Value> named;
    };

    template <class T>
    static Value ToValue(T&& content) {
        if constexpr (std::is_constructible_v<Value, T>) {
            return Value(std::forward<T>(content));
        } else if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>) {
            return content ? Value(*content) : Value();
        } else {
            return Box(std::forward<T>(content));
        }
    }

    void Append(const Value& value) const;
    void AppendValuesOf(const KelParams& other) const;
    void WarnOfNamed(const Value& key, const std::type_info& wanted) const;
    void ReportTag(const std::type_info& wanted) const;

    std::shared_ptr<Bag> m_bag;
};

}  // namespace Orv
