#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// A map that is walked in insertion order. A reference to a value stays good until that entry is erased; iterators survive no
/// change. A small map is searched in order, a large one through a hash index if its key can be hashed. Erasing takes linear
/// time.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    /// Walks the key and value pairs.
    template <class Entry>
    struct Iterator {
        using iterator_category = std::bidirectional_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::pair<K, V>;
        using pointer = Entry*;
        using reference = Entry&;

        const std::unique_ptr<value_type>* position = nullptr;

        Entry& operator*() const { return **position; }
        Entry* operator->() const { return position->get(); }
        Iterator& operator++() { return *this = {position + 1}; }
        Iterator& operator--() { return *this = {position - 1}; }
        Iterator operator++(int) { return {position++}; }
        Iterator operator--(int) { return {position--}; }
        bool operator==(const Iterator&) const = default;
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) : m_index(other.m_index) {
        m_entries.reserve(other.size());
        for (const value_type& entry : other) m_entries.push_back(std::make_unique<value_type>(entry));
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(KeyView key) const {
        const std::size_t position = PositionOf(key);
        return position < size() ? &m_entries[position]->second : nullptr;
    }
    bool Contains(KeyView key) const { return PositionOf(key) < size(); }

    /// Throws when the key is absent.
    V& At(KeyView key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(KeyView key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }

    V ValueOr(KeyView key, V fallback) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    V& operator[](KeyView key) {
        V* value = Find(key);
        return value ? *value : Append(key, V{});
    }

    /// A key that is already there keeps its place.
    V& Set(KeyView key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return Append(key, std::move(value));
    }

    /// Leaves an existing entry alone; tells whether the key was new.
    bool TryAdd(KeyView key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    bool Erase(KeyView key) {
        const std::size_t position = PositionOf(key);
        if (position == size()) return false;
        const auto erased = std::move(m_entries[position]);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        Reindex();
        return true;
    }

    /// Erases the pairs that `condition` accepts and counts them.
    template <class Condition>
    std::size_t EraseIf(Condition condition) {
        const std::size_t count = std::erase_if(m_entries, [&](const auto& entry) { return condition(*entry); });
        if (count > 0) Reindex();
        return count;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const value_type& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const value_type& entry : *this) values.push_back(entry.second);
        return values;
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_index.clear();
        std::exchange(m_entries, {});
    }

    iterator begin() { return {m_entries.data()}; }
    iterator end() { return {m_entries.data() + size()}; }
    const_iterator begin() const { return {m_entries.data()}; }
    const_iterator end() const { return {m_entries.data() + size()}; }

    /// The same keys with the same values, in any order.
    bool operator==(const OrderedMap& other) const {
        if (size() != other.size()) return false;
        for (const auto& [key, value] : *this) {
            const V* counterpart = other.Find(key);
            if (!counterpart || !(*counterpart == value)) return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kLargestUnindexed = 8;
    using Hasher = std::hash<std::remove_cvref_t<KeyView>>;

    /// The index slot that holds the key, or the free one where it would go.
    std::size_t SlotOf(KeyView key) const {
        std::size_t slot = 0;
        if constexpr (std::is_default_constructible_v<Hasher>) slot = Hasher{}(key) * 0x9E3779B97F4A7C15ULL >> 32;
        for (;; ++slot) {
            slot &= m_index.size() - 1;
            if (m_index[slot] == 0 || m_entries[m_index[slot] - 1]->first == key) return slot;
        }
    }

    /// `size()` when the key is absent.
    std::size_t PositionOf(KeyView key) const {
        if (!m_index.empty()) {
            const std::uint32_t number = m_index[SlotOf(key)];
            return number == 0 ? size() : number - 1;
        }
        std::size_t position = 0;
        while (position < size() && !(m_entries[position]->first == key)) ++position;
        return position;
    }

    V& Append(KeyView key, V&& value) {
        m_entries.push_back(std::make_unique<value_type>(K(key), std::move(value)));
        if (size() * 2 > m_index.size()) {
            Reindex();
        } else {
            m_index[SlotOf(key)] = static_cast<std::uint32_t>(size());
        }
        return m_entries.back()->second;
    }

    void Reindex() {
        m_index.clear();
        if (size() <= kLargestUnindexed || !std::is_default_constructible_v<Hasher>) return;
        m_index.resize(std::bit_ceil(size() * 3));
        for (std::uint32_t i = 0; i < size(); ++i) m_index[SlotOf(m_entries[i]->first)] = i + 1;
    }

    std::vector<std::unique_ptr<value_type>> m_entries;
    std::vector<std::uint32_t> m_index;  ///< Open addressing; an entry's position plus one, or 0 for a free slot.
};

}  // namespace Engine
