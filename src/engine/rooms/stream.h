#pragma once

#include <cstdint>

#include "engine/core/bytes.h"
#include "engine/core/value.h"

namespace Engine {

/// What the owner of a view wrote for one component. Values may be left unread.
class StreamReader {
public:
    StreamReader(const ValueList& values, std::int32_t sentAt) : m_values(values), m_sentAt(sentAt) {}

    /// Throws `MalformedBytes` when the next value is missing or is no `T`, which drops the rest of this record.
    template <class T>
    T Read() {
        if (AtEnd() || !m_values[m_next].Is<T>()) throw MalformedBytes("A stream does not hold what its reader expects");
        return m_values[m_next++].Get<T>();
    }

    bool AtEnd() const { return m_next == m_values.size(); }
    /// The service time of writing.
    std::int32_t SentAt() const { return m_sentAt; }

private:
    const ValueList& m_values;
    std::int32_t m_sentAt;
    std::size_t m_next = 0;
};

/// A component beside a `NetworkView` whose state flows from the view's owner to everybody else.
class StreamObserver : public virtual Object {
public:
    /// Appends the state. Writing nothing sends nothing for this component.
    virtual void OnWriteStream(ValueList& stream) = 0;
    virtual void OnReadStream(StreamReader& stream) = 0;
};

}  // namespace Engine
