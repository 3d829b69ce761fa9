#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/decimal.h"
#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace Engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept ObjectType = std::is_class_v<T> && std::derived_from<T, Object>;

/// The one boxed type. It keeps its exact type: an int is no float and no enumeration is an int, but an object answers to
/// its bases and interfaces. Other records go in through `Box`. The content is immutable, so copies are cheap.
class Value {
    /// The object type that a pointer-like content points to, or void.
    template <class T>
    struct Pointee {
        using Type = void;
    };
    template <ObjectType T>
    struct Pointee<Handle<T>> {
        using Type = T;
    };
    template <ObjectType T>
    struct Pointee<std::shared_ptr<T>> {
        using Type = T;
    };
    template <class T>
    static constexpr bool kPointsToObject = !std::is_void_v<typename Pointee<T>::Type>;

public:
    /// What reading a `T` gives: a pointer for an object, else a copy.
    template <class T>
    using Result = std::conditional_t<ObjectType<T>, T*, T>;

    Value() = default;
    /// There is no move, so that a value never keeps its type without its content.
    Value(const Value&) = default;
    Value& operator=(const Value&) = default;

    Value(std::nullptr_t) {}
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);

    template <class T>
        requires std::is_enum_v<T> ||
                 OneOf<T, bool, int, std::int64_t, float, double, Decimal, Vec2, Vec3, Vec4, Quat, Color, Json, ValueMap>
    Value(T content) {
        Store(std::move(content));
    }

    /// Read back as the same vector type.
    template <class T>
    Value(std::vector<T> list) {
        Store(std::move(list));
    }

    /// Shares an object that a `shared_ptr` owns, and holds any other by handle.
    template <ObjectType T>
        requires(!std::is_const_v<T>)
    Value(T& object) {
        Refer(&object);
    }

    template <class T>
    Value(const Handle<T>& object) {
        Refer(object.Get());
    }

    template <class T>
    Value(std::shared_ptr<T> shared) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): a class that is only declared has no size, and that is the test.
        static_assert(sizeof(T) > 0, "A class that is only declared would be taken for a plain record");
        if constexpr (ObjectType<T>) {
            Refer(shared.get());
        } else if (shared) {
            Store(std::move(shared));
        }
    }

    /// A copy of a plain record, read back as exactly `T`.
    template <class T>
    static Value Box(T record) {
        static_assert(std::is_class_v<T> && !ObjectType<T>, "Box is for plain records; share an Object or pass it by reference");
        Value value;
        value.Store(std::move(record));
        return value;
    }

    /// True also for an object that has been destroyed.
    bool IsNull() const;

    /// `T` is a value type, an object type, or a `Handle` or `shared_ptr` to one.
    template <class T>
    bool Is() const {
        if constexpr (ObjectType<T>) {
            return Get<T>() != nullptr;
        } else if constexpr (kPointsToObject<T>) {
            return Is<typename Pointee<T>::Type>();
        } else {
            static_assert(!std::is_pointer_v<T> && !OneOf<T, std::size_t, unsigned, std::string_view>,
                          "No Value holds this type");
            return m_type == &kType<T>;
        }
    }

    /// The content as `T`; null or `T`'s default when it is something else.
    template <class T>
    Result<T> Get() const {
        if constexpr (ObjectType<T>) {
            return dynamic_cast<T*>(AsObject());
        } else if constexpr (kPointsToObject<T>) {
            auto* object = Get<typename Pointee<T>::Type>();
            if constexpr (std::same_as<T, Handle<typename Pointee<T>::Type>>) {
                return object;
            } else {
                return object ? Share(*object) : nullptr;
            }
        } else {
            const T* content = Find<T>();
            return content ? *content : T{};
        }
    }

    /// The content without a copy, valid as long as this value; null when it is something else.
    template <class T>
    const T* Find() const {
        static_assert(!ObjectType<T> && !kPointsToObject<T>, "Read an object with Get");
        if (!Is<T>()) return nullptr;
        return static_cast<const T*>(kFitsInline<T> ? static_cast<const void*>(m_inline) : m_shared.get());
    }

    Object* AsObject() const;

    /// The number of an enumerator of any enumeration.
    std::optional<int> EnumNumber() const;

    /// The exact type of the content; `void` for null.
    const std::type_info& Type() const;

    /// For logs and patterns: "True", "1.5", an enumerator's name, a record's own `ToString` or else its class.
    std::string ToString() const;

    /// Equal type and content; objects and records without `==` compare by identity.
    bool operator==(const Value& other) const;

private:
    /// What a boxed type can do, made once for each type.
    struct TypeInfo {
        const std::type_info& id;
        bool isEnum;
        bool (*equal)(const void*, const void*);
        std::string (*toString)(const void*);
    };

    struct ObjectReference;

    template <class T>
    static constexpr bool kFitsInline = std::is_trivially_copyable_v<T> && sizeof(T) <= 16 && alignof(T) <= 8;

    /// Whether a content can be compared with `==`, through its containers.
    template <class T>
        struct Comparable : std::bool_constant < requires(const T& content) {
        content == content;
    }>{};
    template <class T>
    struct Comparable<std::vector<T>> : Comparable<T> {};
    template <class K, class V>
    struct Comparable<OrderedMap<K, V>> : Comparable<V> {};

    template <class T>
    static bool Equal(const void* left, const void* right) {
        if constexpr (Comparable<T>::value) {
            return *static_cast<const T*>(left) == *static_cast<const T*>(right);
        } else {
            return left == right;
        }
    }

    template <class T>
    static std::string Print(const void* pointer) {
        [[maybe_unused]] const T& content = *static_cast<const T*>(pointer);
        if constexpr (std::same_as<T, bool>) {
            return content ? "True" : "False";
        } else if constexpr (std::same_as<T, Json>) {
            return content.Dump();
        } else if constexpr (requires { content.ToString(); }) {
            return content.ToString();
        } else if constexpr (NamedEnum<T> || std::is_arithmetic_v<T> || OneOf<T, std::string, Vec2, Vec3>) {
            return fmt::format("{}", content);
        } else {
            return TypeName(typeid(T));
        }
    }

    template <class T>
    static constexpr TypeInfo kType{typeid(T), std::is_enum_v<T> && sizeof(T) == sizeof(int), &Equal<T>, &Print<T>};

    template <class T>
    void Store(T content) {
        m_type = &kType<T>;
        if constexpr (kFitsInline<T>) {
            std::memcpy(m_inline, &content, sizeof(T));
        } else {
            m_shared = std::make_shared<const T>(std::move(content));
        }
    }

    void Refer(Object* object);
    const void* Content() const { return m_shared ? m_shared.get() : m_inline; }

    const TypeInfo* m_type = nullptr;
    alignas(8) std::byte m_inline[16] = {};
    std::shared_ptr<const void> m_shared;
};

template <class T>
Value Box(T record) {
    return Value::Box(std::move(record));
}

/// The n-th value of type `T`, counting only values of that type; null when there are too few.
template <class T>
const Value* FindNth(const ValueList& values, int index) {
    for (const Value& value : values) {
        if (value.Is<T>() && index-- == 0) return &value;
    }
    return nullptr;
}

}  // namespace Engine

template <>
struct fmt::formatter<Engine::Value> : fmt::formatter<std::string_view> {
    auto format(const Engine::Value& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), context);
    }
};
