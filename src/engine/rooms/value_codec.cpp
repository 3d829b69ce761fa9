/*
 * Turns a `Value` into tagged bytes and back. Writing takes the first entry in a table of types
 * that holds the value, writes its tag and leaves the rest to that type's `Wire`; reading uses the
 * tag to pick the same entry. Lists and maps of values come back to `Wire<Value>` for their items,
 * which is how values nest. What the table lacks is tried as an enumerator, then against the
 * registered custom codecs, kept in one map for the whole program.
 */
#include "engine/rooms/value_codec.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kMaxDepth = 16;
constexpr std::uint8_t kNullTag = 0;
constexpr std::uint8_t kCustomTag = 255;

// Built on first use, so a type can be registered even while other files' statics are being
// initialised.
std::map<std::uint8_t, CustomTypes::Codec>& Codecs() {
    static std::map<std::uint8_t, CustomTypes::Codec> codecs;
    return codecs;
}

/// Counts across custom types too, whose own bytes may hold values again.
class NestingGuard {
public:
    NestingGuard() {
        // Throws before counting, as the destructor does not run for a guard that was never built.
        // Sixteen values may be open at once on a thread; the seventeenth throws.
        if (depth == kMaxDepth) throw MalformedBytes("Values are nested too deeply");
        ++depth;
    }
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --depth; }

private:
    static inline thread_local int depth = 0;
};

/// How one type is written and read.
template <class T>
struct Wire {
    static void Write(ByteWriter& out, T number) { out.Write<T>(number); }
    static T Read(ByteReader& in) { return in.Read<T>(); }
};

// Only declared here: the bodies need `kTypes`, and the table's lists and maps need this `Wire`.
template <>
struct Wire<Value> {
    static void Write(ByteWriter& out, const Value& value);
    static Value Read(ByteReader& in);
};

template <>
struct Wire<std::string> {
    static void Write(ByteWriter& out, const std::string& text) { out.WriteString(text); }
    static std::string Read(ByteReader& in) { return in.ReadString(); }
};

template <OneOf<Vec2, Vec3, Quat> T>
struct Wire<T> {
    static void Write(ByteWriter& out, const T& vector) {
        for (int axis = 0; axis < T::length(); ++axis) out.Write<float>(vector[axis]);
    }
    static T Read(ByteReader& in) {
        T vector;
        for (int axis = 0; axis < T::length(); ++axis) vector[axis] = in.Read<float>();
        return vector;
    }
};

void WriteCount(ByteWriter& out, std::size_t count) {
    // The count travels in 16 bits: 65535 items pass, 65536 throw before any of the count is
    // written.
    if (!std::in_range<std::uint16_t>(count)) throw std::invalid_argument("A list is too long to be sent");
    out.Write<std::uint16_t>(static_cast<std::uint16_t>(count));
}

// Items carry no tag unless they are values themselves: a vector of int is tag 13, a count and
// bare numbers, while a list of values repeats a tag per item.
template <class T>
struct Wire<std::vector<T>> {
    static void Write(ByteWriter& out, const std::vector<T>& items) {
        WriteCount(out, items.size());
        for (const T& item : items) Wire<T>::Write(out, item);
    }
    static std::vector<T> Read(ByteReader& in) {
        std::vector<T> items;
        // Grows as items are read, not by the count up front, so a large count with few bytes
        // behind it ends in `MalformedBytes`.
        for (int count = in.Read<std::uint16_t>(); count > 0; --count) items.push_back(Wire<T>::Read(in));
        return items;
    }
};

template <class K, class V>
struct Wire<OrderedMap<K, V>> {
    static void Write(ByteWriter& out, const OrderedMap<K, V>& map) {
        WriteCount(out, map.size());
        for (const auto& [key, value] : map) {
            Wire<K>::Write(out, key);
            Wire<V>::Write(out, value);
        }
    }
    static OrderedMap<K, V> Read(ByteReader& in) {
        OrderedMap<K, V> map;
        for (int count = in.Read<std::uint16_t>(); count > 0; --count) {
            // Read in its own statement because the order in which arguments are evaluated is
            // unspecified, and the key comes first in the bytes.
            const K key = Wire<K>::Read(in);
            map.Set(key, Wire<V>::Read(in));
        }
        return map;
    }
};

/// One built-in type. Its tag on the wire is its place in `kTypes`, from 1.
struct BuiltInType {
    bool (*holds)(const Value&);
    // Call only after `holds` has said yes: the result of `Find` is dereferenced unchecked.
    void (*write)(ByteWriter&, const Value&);
    Value (*read)(ByteReader&);
};

template <class T>
constexpr BuiltInType kBuiltIn{
    [](const Value& value) { return value.Is<T>(); },
    [](ByteWriter& out, const Value& value) { Wire<T>::Write(out, *value.Find<T>()); },
    [](ByteReader& in) -> Value {
        if constexpr (std::same_as<T, IntMap>) {
            return Box(Wire<T>::Read(in));
        } else {
            return Wire<T>::Read(in);
        }
    },
};

// The order is the wire format: text is sixth, so its tag is 6. Add new types at the end, since
// inserting one shifts every later tag, and both sides must agree.
constexpr BuiltInType kTypes[] = {
    kBuiltIn<int>,
    kBuiltIn<float>,
    kBuiltIn<bool>,
    kBuiltIn<double>,
    kBuiltIn<std::int64_t>,
    kBuiltIn<std::string>,
    kBuiltIn<Vec2>,
    kBuiltIn<Vec3>,
    kBuiltIn<Quat>,
    kBuiltIn<ValueList>,
    kBuiltIn<ValueMap>,
    kBuiltIn<IntMap>,
    kBuiltIn<std::vector<int>>,
    kBuiltIn<std::vector<float>>,
    kBuiltIn<std::vector<std::string>>,
};

void Wire<Value>::Write(ByteWriter& out, const Value& value) {
    if (value.IsNull()) return out.Write<std::uint8_t>(kNullTag);
    for (std::size_t tag = 1; tag <= std::size(kTypes); ++tag) {
        if (!kTypes[tag - 1].holds(value)) continue;
        out.Write<std::uint8_t>(static_cast<std::uint8_t>(tag));
        return kTypes[tag - 1].write(out, value);
    }
    if (const auto number = value.EnumNumber()) return Write(out, *number);
    // Goes by ascending code, and the first codec to return bytes wins.
    for (const auto& [code, codec] : Codecs()) {
        const auto bytes = codec.encode(value);
        if (!bytes) continue;
        out.Write<std::uint8_t>(kCustomTag);
        out.Write<std::uint8_t>(code);
        return out.WriteString(AsText(*bytes));
    }
    throw std::invalid_argument(fmt::format("'{}' is of a type that cannot be sent to a room", value));
}

Value Wire<Value>::Read(ByteReader& in) {
    const NestingGuard guard;
    const auto tag = in.Read<std::uint8_t>();
    if (tag == kNullTag) return {};
    if (tag <= std::size(kTypes)) return kTypes[tag - 1].read(in);

    // The code byte is read only after tag 255; tags between the table's end and 255 fall through
    // to the throw.
    const auto codec = tag == kCustomTag ? Codecs().find(in.Read<std::uint8_t>()) : Codecs().end();
    if (codec == Codecs().end()) throw MalformedBytes("Unknown type of value");
    return codec->second.decode(in.ReadBytes(in.Read<std::uint32_t>()));
}

}  // namespace

Bytes EncodeValue(const Value& value) {
    ByteWriter out;
    Wire<Value>::Write(out, value);
    return out.Take();
}

Value DecodeValue(ByteSpan bytes) {
    ByteReader in(bytes);
    return Wire<Value>::Read(in);
}

// Only `MalformedBytes` becomes an empty result; anything else a custom decoder throws reaches the
// caller.
std::optional<Value> TryDecodeValue(ByteSpan bytes) {
    try {
        return DecodeValue(bytes);
    } catch (const MalformedBytes& error) {
        Log::Warning("Dropped a value from the room: {}", error.what());
        return std::nullopt;
    }
}

void CustomTypes::Register(std::uint8_t code, Codec codec) {
    Codecs()[code] = std::move(codec);
}

}  // namespace Engine
