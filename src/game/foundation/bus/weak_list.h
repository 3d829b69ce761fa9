#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"

namespace Orv {

/// A list that keeps nothing alive. An entry whose object is gone reads as null, and is counted, until `Purge`.
template <class T>
class WeakList : public std::vector<Engine::Handle<T>> {
public:
    bool Contains(const T& item) const { return std::find(this->begin(), this->end(), &item) != this->end(); }

    /// Removes the item's first entry.
    bool Remove(const T& item) {
        const auto entry = std::find(this->begin(), this->end(), &item);
        if (entry == this->end()) return false;
        this->erase(entry);
        return true;
    }

    void Purge() { std::erase(*this, nullptr); }
};

}  // namespace Orv
