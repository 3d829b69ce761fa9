#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/event_info.h"

namespace Orv {

/// A dispatcher's payload read by name: a record that names its payload class and whose fields follow that class's
/// fields in order, one for one and of the same types (an enumeration stands for an integer):
///
///     struct UnitBlasted { using Payload = EventInfo_IV; int victimId = 0; Vec3 position{0}; };
///     Dispatcher::Send(EventId::UnitBlasted, UnitBlasted{.victimId = 3, .position = at});
///     Dispatcher::Subscribe(EventId::UnitBlasted, *this, [this](const UnitBlasted& blast) { Hit(blast.victimId); });
template <class Record>
concept EventRecord = requires { typename Record::Payload; } && std::is_base_of_v<EventInfo, typename Record::Payload>;

namespace event_record {

template <class RecordField, class PayloadField>
consteval bool Fits() {
    using Field = std::remove_cvref_t<RecordField>;
    using Slot = std::remove_cvref_t<PayloadField>;
    if constexpr (std::is_enum_v<Field>) {
        return std::is_same_v<Slot, int>;
    } else {
        return std::is_same_v<Field, Slot>;
    }
}

/// Calls `copy(recordField, payloadField)` for each pair of fields, once their count and types are seen to match.
template <class Record, class Payload, class Copy>
void Pair(Record& record, Payload& payload, Copy copy) {
    auto recordFields = message_fields::Tie(record);
    auto payloadFields = payload.Fields();
    using RecordFields = decltype(recordFields);
    using PayloadFields = decltype(payloadFields);
    static_assert(std::tuple_size_v<RecordFields> == std::tuple_size_v<PayloadFields>,
                  "A payload's record has one field for each of the payload's fields");
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        static_assert((Fits<std::tuple_element_t<Index, RecordFields>, std::tuple_element_t<Index, PayloadFields>>() && ...),
                      "A payload's record has the payload's field types in the payload's order");
        (copy(std::get<Index>(recordFields), std::get<Index>(payloadFields)), ...);
    }(std::make_index_sequence<std::tuple_size_v<RecordFields>>{});
}

/// Reads the value at `at` into a field of a listed record; a field that the list lacks keeps its initializer.
/// Whether the list holds a `Field` as a `Box`ed record, which no `Value` is made of directly.
template <class Field>
constexpr bool kBoxed = !std::is_constructible_v<Value, const Field&>;

template <class Field>
void ReadListed(const ValueList& values, std::size_t at, Field& field) {
    if (at >= values.size()) return;
    if constexpr (message_fields::Lookup<Field>::kOptional) {
        using Inner = typename Field::value_type;
        if constexpr (kBoxed<Inner>) {
            // A boxed record that is not there, or another value in its place, leaves the field empty.
            const Inner* found = values[at].Find<Inner>();
            field = found ? std::optional(*found) : std::nullopt;
        } else {
            field = values[at].Get<Inner>();
        }
    } else {
        field = values[at].Get<Field>();
    }
}

/// Whether the list has a value of the field's type at `at`; one that a list may lack (an `std::optional`) counts as there.
template <class Field>
bool HoldsListed(const ValueList& values, std::size_t at) {
    if constexpr (message_fields::Lookup<Field>::kOptional) {
        return true;
    } else {
        return at < values.size() && values[at].Is<Field>();
    }
}

template <class Field>
void WriteListed(ValueList& values, const Field& field) {
    if constexpr (message_fields::Lookup<Field>::kOptional) {
        if (field) WriteListed(values, *field);
    } else if constexpr (kBoxed<Field>) {
        values.push_back(Box(field));
    } else {
        values.emplace_back(field);
    }
}

}  // namespace event_record

/// A record of a payload that is a list of values (`EventInfo_U`): its fields name the list's values in order, an
/// `std::optional` among its last fields is left out of the list when empty, and a field that the list lacks keeps its
/// initializer.
template <class Record>
concept ListedRecord = EventRecord<Record> && std::is_same_v<typename Record::Payload, EventInfo_U>;

/// The record of a payload.
template <EventRecord Record>
Record FromPayload(const typename Record::Payload& payload) {
    Record record{};
    if constexpr (ListedRecord<Record>) {
        std::size_t at = 0;
        std::apply([&](auto&... field) { (event_record::ReadListed(payload.objects, at++, field), ...); },
                   message_fields::Tie(record));
    } else {
        auto copy = payload;
        event_record::Pair(
            record, copy, [](auto& field, const auto& slot) { field = static_cast<std::remove_cvref_t<decltype(field)>>(slot); });
    }
    return record;
}

/// The record of a listed payload that holds a value of its type for each field that is no `std::optional`; none for a
/// list of another shape, as a peer may send.
template <ListedRecord Record>
std::optional<Record> ShapedFromPayload(const EventInfo_U& payload) {
    Record record{};
    std::size_t at = 0;
    const bool isShaped = std::apply(
        [&](auto&... field) {
            return (event_record::HoldsListed<std::remove_cvref_t<decltype(field)>>(payload.objects, at++) && ...);
        },
        message_fields::Tie(record));
    return isShaped ? std::optional(FromPayload<Record>(payload)) : std::nullopt;
}

/// The payload of a record.
template <EventRecord Record>
typename Record::Payload ToPayload(const Record& record) {
    typename Record::Payload payload;
    auto copy = record;
    if constexpr (ListedRecord<Record>) {
        std::apply([&](const auto&... field) { (event_record::WriteListed(payload.objects, field), ...); },
                   message_fields::Tie(copy));
    } else {
        event_record::Pair(copy, payload,
                           [](const auto& field, auto& slot) { slot = static_cast<std::remove_cvref_t<decltype(slot)>>(field); });
    }
    return payload;
}

}  // namespace Orv
