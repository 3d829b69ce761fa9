#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace Orv {

/// Table sizes for `KelDictionary`: primes that grow by about 1.2 each step, then a search beyond them.
namespace PrimeHelper {

/// 1 counts as prime; an even number only when it is 2.
bool IsPrime(int candidate);
/// The first table prime not below `min`, or beyond the table the next odd prime p with p - 1 not a multiple of 101.
/// Throws for a negative `min`.
int GetPrime(int min);
/// The size after a full table of `oldSize`: at least twice as large, but never past the largest array size.
int ExpandPrime(int oldSize);

}  // namespace PrimeHelper

/// The UI framework's own hash map: separate chaining through index links, a free list for removed slots, prime table sizes,
/// and a version that stops enumerators once the map changes. It walks its entries in slot order, which is insertion order
/// until something is removed; freed slots are filled again last-freed first.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class KelDictionary {
public:
    using Pair = std::pair<Key, Value>;

    /// Walks the live slots; fails once the dictionary has changed since it was made.
    class Enumerator {
    public:
        explicit Enumerator(const KelDictionary& dictionary) : m_dictionary(&dictionary), m_version(dictionary.m_version) {}

        bool MoveNext() {
            CheckVersion();
            while (m_index < m_dictionary->m_count) {
                const int slot = m_index++;
                if (m_dictionary->m_hashCodes[slot] >= 0) {
                    m_current = {m_dictionary->m_keys[slot], m_dictionary->m_values[slot]};
                    return true;
                }
            }
            m_index = m_dictionary->m_count + 1;
            m_current = {};
            return false;
        }
        void Reset() {
            CheckVersion();
            m_index = 0;
            m_current = {};
        }
        const Pair& Current() const { return m_current; }

    private:
        void CheckVersion() const {
            if (m_version != m_dictionary->m_version)
                throw std::logic_error(
                    Engine::Format("Enumerator version {0} != Dictionary version {1}", m_version, m_dictionary->m_version));
        }

        const KelDictionary* m_dictionary;
        int m_version;
        int m_index = 0;
        Pair m_current{};
    };

    KelDictionary() : KelDictionary(0) {}
    explicit KelDictionary(int capacity, Hash hash = {}, Equal equal = {}) : m_hash(std::move(hash)), m_equal(std::move(equal)) {
        if (capacity < 0) throw std::out_of_range("capacity");
        Initialize(capacity);
    }
    /// Sized for the source, then filled in the source's order.
    explicit KelDictionary(const KelDictionary& source, Hash hash, Equal equal)
        : KelDictionary(source.Count(), std::move(hash), std::move(equal)) {
        for (Enumerator each = source.GetEnumerator(); each.MoveNext();) Add(each.Current().first, each.Current().second);
    }
    KelDictionary(const KelDictionary& source) : KelDictionary(source, source.m_hash, source.m_equal) {}
    KelDictionary& operator=(const KelDictionary& source) {
        if (this != &source) *this = KelDictionary(source);
        return *this;
    }
    KelDictionary(KelDictionary&&) noexcept = default;
    KelDictionary& operator=(KelDictionary&&) noexcept = default;

    int Count() const { return m_count - m_freeCount; }
    /// Slots in use and freed; the table's size.
    int TableSize() const { return static_cast<int>(m_buckets.size()); }

    /// Throws when the key is missing, with the key's text as the message.
    const Value& operator[](const Key& key) const {
        const int slot = FindIndex(key);
        if (slot < 0) throw std::out_of_range(KeyText(key));
        return m_values[slot];
    }
    Value Get(const Key& key, Value fallback) const {
        const int slot = FindIndex(key);
        return slot < 0 ? std::move(fallback) : m_values[slot];
    }
    /// Adds or replaces.
    void Set(const Key& key, Value value) { Insert(key, std::move(value), false); }
    /// Throws when the key is there already, and changes nothing then.
    void Add(const Key& key, Value value) { Insert(key, std::move(value), true); }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const Key& key) const { return FindIndex(key) >= 0; }
    bool TryGetValue(const Key& key, Value& value) const {
        const int slot = FindIndex(key);
        value = slot < 0 ? Value{} : m_values[slot];
        return slot >= 0;
    }
    bool ContainsValue(const Value& value) const {
        for (int slot = 0; slot < m_count; ++slot)
            if (m_hashCodes[slot] >= 0 && m_values[slot] == value) return true;
        return false;
    }
    /// The key is there and holds this value.
    bool Contains(const Pair& pair) const {
        const int slot = FindIndex(pair.first);
        return slot >= 0 && m_values[slot] == pair.second;
    }

    bool Remove(const Key& key) {
        const int hashCode = HashOf(key);
        const int bucket = hashCode % TableSize();
        for (int slot = m_buckets[bucket], previous = -1; slot >= 0; previous = slot, slot = m_next[slot]) {
            if (m_hashCodes[slot] != hashCode || !m_equal(m_keys[slot], key)) continue;
            (previous < 0 ? m_buckets[bucket] : m_next[previous]) = m_next[slot];
            m_hashCodes[slot] = -1;
            m_next[slot] = m_freeList;
            m_keys[slot] = {};
            m_values[slot] = {};
            m_freeList = slot;
            ++m_freeCount;
            ++m_version;
            return true;
        }
        return false;
    }
    /// Only when the key holds this value: a pair that `Contains` calls absent is never removed.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

    /// An empty dictionary stays as it is, so its enumerators go on.
    void Clear() {
        if (m_count == 0) return;
        std::ranges::fill(m_buckets, -1);
        for (int slot = 0; slot < m_count; ++slot) {
            m_hashCodes[slot] = 0;
            m_next[slot] = 0;
            m_keys[slot] = {};
            m_values[slot] = {};
        }
        m_freeList = -1;
        m_freeCount = 0;
        m_count = 0;
        ++m_version;
    }

    std::vector<Key> Keys() const { return Collect(m_keys); }
    std::vector<Value> Values() const { return Collect(m_values); }
    std::unordered_map<Key, Value, Hash, Equal> AsDictionary() const {
        std::unordered_map<Key, Value, Hash, Equal> copy(static_cast<std::size_t>(Count()), m_hash, m_equal);
        for (int slot = 0; slot < m_count; ++slot)
            if (m_hashCodes[slot] >= 0) copy.emplace(m_keys[slot], m_values[slot]);
        return copy;
    }
    /// Writes the entries in slot order from `index` on.
    void CopyTo(std::span<Pair> array, int index) const {
        const int length = static_cast<int>(array.size());
        if (index < 0 || index > length) throw std::out_of_range(Engine::Format("index = {0} array.Length = {1}", index, length));
        if (length - index < Count())
            throw std::invalid_argument(Engine::Format(
                "The number of elements in the dictionary ({0}) is greater than the available space from index to the end of the "
                "destination array {1}.",
                Count(), length));
        for (int slot = 0; slot < m_count; ++slot)
            if (m_hashCodes[slot] >= 0) array[static_cast<std::size_t>(index++)] = {m_keys[slot], m_values[slot]};
    }
    static constexpr bool IsReadOnly() { return false; }

    Enumerator GetEnumerator() const { return Enumerator(*this); }

private:
    static std::string KeyText(const Key& key) { return Engine::FormatArgument(key).text; }

    int HashOf(const Key& key) const { return static_cast<int>(static_cast<std::uint32_t>(m_hash(key)) & 0x7FFFFFFFu); }

    void Initialize(int capacity) {
        const auto size = static_cast<std::size_t>(PrimeHelper::GetPrime(capacity));
        m_buckets.assign(size, -1);
        m_hashCodes.assign(size, 0);
        m_next.assign(size, 0);
        m_keys.assign(size, Key{});
        m_values.assign(size, Value{});
        m_freeList = -1;
    }

    int FindIndex(const Key& key) const {
        if (m_buckets.empty()) return -1;
        const int hashCode = HashOf(key);
        for (int slot = m_buckets[hashCode % TableSize()]; slot >= 0; slot = m_next[slot])
            if (m_hashCodes[slot] == hashCode && m_equal(m_keys[slot], key)) return slot;
        return -1;
    }

    void Insert(const Key& key, Value value, bool add) {
        if (m_buckets.empty()) Initialize(0);
        const int hashCode = HashOf(key);
        int bucket = hashCode % TableSize();
        for (int slot = m_buckets[bucket]; slot >= 0; slot = m_next[slot]) {
            if (m_hashCodes[slot] != hashCode || !m_equal(m_keys[slot], key)) continue;
            if (add) throw std::invalid_argument("Key already exists: " + KeyText(key));
            m_values[slot] = std::move(value);
            ++m_version;
            return;
        }
        int slot;
        if (m_freeCount > 0) {
            slot = m_freeList;
            m_freeList = m_next[slot];
            --m_freeCount;
        } else {
            if (m_count == TableSize()) {
                Resize(PrimeHelper::ExpandPrime(m_count));
                bucket = hashCode % TableSize();
            }
            slot = m_count++;
        }
        m_hashCodes[slot] = hashCode;
        m_keys[slot] = key;
        m_values[slot] = std::move(value);
        m_next[slot] = m_buckets[bucket];
        m_buckets[bucket] = slot;
        ++m_version;
    }

    /// Reached only with no free slot, so every copied slot is live and keeps its hash code.
    void Resize(int newSize) {
        const auto size = static_cast<std::size_t>(newSize);
        m_buckets.assign(size, -1);
        m_hashCodes.resize(size, 0);
        m_next.resize(size, 0);
        m_keys.resize(size, Key{});
        m_values.resize(size, Value{});
        for (int slot = 0; slot < m_count; ++slot) {
            if (m_hashCodes[slot] < 0) continue;
            const int bucket = m_hashCodes[slot] % newSize;
            m_next[slot] = m_buckets[bucket];
            m_buckets[bucket] = slot;
        }
    }

    template <class T>
    std::vector<T> Collect(const std::vector<T>& column) const {
        std::vector<T> live;
        live.reserve(static_cast<std::size_t>(Count()));
        for (int slot = 0; slot < m_count; ++slot)
            if (m_hashCodes[slot] >= 0) live.push_back(column[slot]);
        return live;
    }

    std::vector<int> m_buckets;    ///< The first slot of each chain, -1 for none.
    std::vector<int> m_hashCodes;  ///< -1 for a free slot.
    std::vector<int> m_next;       ///< The next slot of the chain, or of the free list.
    std::vector<Key> m_keys;
    std::vector<Value> m_values;
    int m_count = 0;  ///< Slots used since the last clear, live and free.
    int m_version = 0;
    int m_freeList = -1;
    int m_freeCount = 0;
    Hash m_hash;
    Equal m_equal;
};

}  // namespace Orv
