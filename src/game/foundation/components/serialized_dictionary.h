#pragma once

#include "engine/assets/fields.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A map that a file gives as a list of {"key", "value"} pairs, each with an optional "name" as its label.
template <class K, class V>
class SerializedDictionary {
public:
    const OrderedMap<K, V>& Dictionary() const { return m_dictionary; }
    /// Throws for a missing key.
    const V& operator[](const K& key) const { return m_dictionary.At(key); }

    friend void ReadField(const Field& field, SerializedDictionary& target) {
        target.m_dictionary.clear();
        for (Pair& pair : field.As<std::vector<Pair>>()) {
            field.Expect(target.m_dictionary.TryAdd(pair.key, std::move(pair.value)), "each key only once");
        }
    }

private:
    /// One entry, as it is written.
    struct Pair {
        void Describe(Fields& fields) {
            fields.Take("name");
            fields.Required("key", key);
            fields.Required("value", value);
        }

        K key{};
        V value{};
    };

    OrderedMap<K, V> m_dictionary;
};

}  // namespace Orv
