#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// A message declared once, as an aggregate whose fields name its values in the bag's order:
///
///     struct UnitHit { IUnitBehaviour* unit = nullptr; int damage = 0; bool critical = false; };
///     owner.Event(Message::UnitHit, Pack(UnitHit{.unit = this, .damage = 40}));
///     const auto hit = Unpack<UnitHit>(parameters);  // hit.damage
///
/// The bag keeps the order among values of one type only, so the k-th field of a type is the k-th value of that type: a
/// field stands for what `Get<T>(k)` read. A field is a value type, a pointer, `Handle` or `shared_ptr` to an object (null
/// when there is none), a `Box`ed record, or an `std::optional` of one of these, empty when the bag has no such value (and
/// left out of a packed bag, so it comes last among the fields of its type). A null object is left out too. At most sixteen
/// fields and no arrays: a longer message is two records.
///
/// An absent value reads as its type's default (0, false, null), unless the message says that its fields keep their own
/// initializers where the bag has no such value, as a team or a weapon that is none reads as -1:
///
///     struct UnitTaken { int team = -1; static constexpr bool kAbsentKeepsInitializer = true; };
template <class Message>
Message Unpack(const Parameters& parameters);

/// The bag of a message, its fields in order.
template <class Message>
Parameters Pack(const Message& message);

namespace message_fields {

/// Converts to anything, to count an aggregate's fields by how many it can be brace-initialised from.
struct AnyField {
    template <class T>
    operator T&() const;  // NOLINT(google-explicit-constructor): declared only, for the count below
    template <class T>
    operator T&&() const;  // NOLINT(google-explicit-constructor)
};

template <class Message, class... Fields>
consteval std::size_t Count() {
    if constexpr (requires { Message{Fields{}..., AnyField{}}; }) {
        return Count<Message, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

/// The message's fields as a tuple of references.
template <class Message>
auto Tie(Message& message) {
    using Record = std::remove_const_t<Message>;
    static_assert(std::is_aggregate_v<Record>, "A message is a plain aggregate of named fields");
    constexpr std::size_t kCount = Count<Record>();
    static_assert(kCount <= 16, "A message of more than sixteen fields is better two records");
    // clang-format off
    if constexpr (kCount == 0) { return std::tie(); }
    else if constexpr (kCount == 1) { auto& [a] = message; return std::tie(a); }
    else if constexpr (kCount == 2) { auto& [a, b] = message; return std::tie(a, b); }
    else if constexpr (kCount == 3) { auto& [a, b, c] = message; return std::tie(a, b, c); }
    else if constexpr (kCount == 4) { auto& [a, b, c, d] = message; return std::tie(a, b, c, d); }
    else if constexpr (kCount == 5) { auto& [a, b, c, d, e] = message; return std::tie(a, b, c, d, e); }
    else if constexpr (kCount == 6) { auto& [a, b, c, d, e, f] = message; return std::tie(a, b, c, d, e, f); }
    else if constexpr (kCount == 7) { auto& [a, b, c, d, e, f, g] = message; return std::tie(a, b, c, d, e, f, g); }
    else if constexpr (kCount == 8) { auto& [a, b, c, d, e, f, g, h] = message; return std::tie(a, b, c, d, e, f, g, h); }
    else if constexpr (kCount == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = message; return std::tie(a, b, c, d, e, f, g, h, i);
    } else if constexpr (kCount == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = message; return std::tie(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (kCount == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = message; return std::tie(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (kCount == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = message; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (kCount == 13) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = message; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (kCount == 14) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = message;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    } else if constexpr (kCount == 15) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = message;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    } else {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = message;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
    }
    // clang-format on
}

/// How a field of type `Field` is looked up in a bag: the type that the bag is asked for (`Key`), and whether it may be
/// absent.
template <class Field>
struct Lookup {
    using Key = Field;
    static constexpr bool kOptional = false;
};
template <ObjectType T>
struct Lookup<T*> {
    using Key = std::remove_const_t<T>;
    static constexpr bool kOptional = false;
};
template <ObjectType T>
struct Lookup<Handle<T>> {
    using Key = T;
    static constexpr bool kOptional = false;
};
template <ObjectType T>
struct Lookup<std::shared_ptr<T>> {
    using Key = T;
    static constexpr bool kOptional = false;
};
template <class T>
struct Lookup<std::optional<T>> {
    using Key = typename Lookup<T>::Key;
    static constexpr bool kOptional = true;
};

template <class Field>
using KeyOf = typename Lookup<std::remove_cvref_t<Field>>::Key;

/// How many fields before the `Index`-th look their values up as the same type.
template <class Fields, std::size_t Index>
consteval int Ordinal() {
    return []<std::size_t... Before>(std::index_sequence<Before...>) {
        return (0 + ... +
                int(std::is_same_v<KeyOf<std::tuple_element_t<Before, Fields>>, KeyOf<std::tuple_element_t<Index, Fields>>>));
    }(std::make_index_sequence<Index>{});
}

/// Whether the message's fields keep their initializers where the bag has no value for them.
template <class Message>
constexpr bool KeepsInitializers() {
    if constexpr (requires { Message::kAbsentKeepsInitializer; }) {
        return Message::kAbsentKeepsInitializer;
    } else {
        return false;
    }
}

template <bool kKeepAbsent, class Field>
void Read(const Parameters& parameters, int ordinal, Field& field) {
    if constexpr (kKeepAbsent && !Lookup<Field>::kOptional) {
        if (!parameters.Has<KeyOf<Field>>(ordinal)) return;
    }
    if constexpr (Lookup<Field>::kOptional) {
        using Inner = typename Field::value_type;
        if constexpr (std::is_pointer_v<Inner> || ObjectType<KeyOf<Inner>>) {
            if (parameters.Has<KeyOf<Field>>(ordinal)) {
                field = parameters.Get<std::conditional_t<std::is_pointer_v<Inner>, KeyOf<Inner>, Inner>>(ordinal);
            } else {
                field.reset();
            }
        } else if (const Inner* found = parameters.Find<Inner>(ordinal)) {
            field = *found;  // a record that has no default, such as a document, reads as it stands
        } else {
            field.reset();
        }
    } else if constexpr (std::is_pointer_v<Field>) {
        field = parameters.Get<KeyOf<Field>>(ordinal);
    } else {
        field = parameters.Get<Field>(ordinal);
    }
}

template <class Field>
void Write(ValueList& values, const Field& field) {
    if constexpr (Lookup<Field>::kOptional) {
        if (field) Write(values, *field);
    } else if constexpr (std::is_pointer_v<Field>) {
        static_assert(!std::is_const_v<std::remove_pointer_t<Field>>, "The bag refers to an object that it may change");
        if (field) values.emplace_back(*field);
    } else if constexpr (std::is_constructible_v<Value, const Field&>) {
        const Value value(field);
        if (!ObjectType<KeyOf<Field>> || !value.IsNull()) values.push_back(value);
    } else {
        values.push_back(Box(field));
    }
}

}  // namespace message_fields

template <class Message>
Message Unpack(const Parameters& parameters) {
    Message message{};
    auto fields = message_fields::Tie(message);
    using Fields = decltype(fields);
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (message_fields::Read<message_fields::KeepsInitializers<Message>()>(parameters, message_fields::Ordinal<Fields, Index>(),
                                                                            std::get<Index>(fields)),
         ...);
    }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
    return message;
}

template <class Message>
Parameters Pack(const Message& message) {
    ValueList values;
    std::apply([&](const auto&... field) { (message_fields::Write(values, field), ...); }, message_fields::Tie(message));
    return Parameters(std::move(values));
}

}  // namespace Orv
