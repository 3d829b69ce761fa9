#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/bytes.h"
#include "engine/core/value.h"

namespace Engine {

/// A map of whole numbers as it travels; put it in a value with `Box`.
using IntMap = OrderedMap<int, int>;

/// These keep their types and order: null, bool, int, 64-bit int, float, double, text, `Vec2`, `Vec3`, `Quat`, `ValueList`,
/// `ValueMap`, `IntMap`, vectors of int, float or text, and the custom types. An enumerator arrives as its int.
/// Anything else throws `std::invalid_argument`.
Bytes EncodeValue(const Value& value);
/// Throws `MalformedBytes` for bytes that are cut short, nested too deeply or of an unknown type.
Value DecodeValue(ByteSpan bytes);
/// Warns in place of throwing.
std::optional<Value> TryDecodeValue(ByteSpan bytes);

/// The game's own records that may travel, each as a code and its bytes.
class CustomTypes {
public:
    /// How one record type is written and read.
    struct Codec {
        std::function<std::optional<Bytes>(const Value&)> encode;  ///< Nothing for a value of another type.
        std::function<Value(ByteSpan)> decode;
    };

    /// `T` has `Bytes Serialize() const` and a static `Deserialize(ByteSpan)` that throws `MalformedBytes`. An `Object` travels
    /// as a `shared_ptr`, any other record in a `Box`. Registering a code again replaces it.
    template <class T>
    static void Register(std::uint8_t code) {
        Register(code, {&Encode<T>, &Decode<T>});
    }
    static void Register(std::uint8_t code, Codec codec);

private:
    template <class T>
    static std::optional<Bytes> Encode(const Value& value) {
        const T* record = nullptr;
        if constexpr (ObjectType<T>) {
            record = value.Get<T>();
        } else {
            record = value.Find<T>();
        }
        return record ? std::optional(record->Serialize()) : std::nullopt;
    }

    template <class T>
    static Value Decode(ByteSpan bytes) {
        if constexpr (ObjectType<T>) {
            return std::shared_ptr<T>(T::Deserialize(bytes));
        } else {
            return Box<T>(T::Deserialize(bytes));
        }
    }
};

}  // namespace Engine
