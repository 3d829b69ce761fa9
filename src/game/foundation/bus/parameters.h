#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// The values that go with a message: `{*this, 3, 0.25f}`. A receiver asks for the n-th value of a type, so only the order among
/// values of one type matters. Copies share one list.
class Parameters {
public:
    Parameters() = default;
    Parameters(std::initializer_list<Value> values) : Parameters(ValueList(values)) {}
    explicit Parameters(ValueList values) : m_values(std::make_shared<ValueList>(std::move(values))) {}

    /// A pointer for an object type, else a copy. Null or `T`'s default when there is no such value.
    template <class T>
    Value::Result<T> Get(int index = 0) const {
        const Value* value = FindNth<T>(Values(), index);
        return value ? value->Get<T>() : Value::Result<T>{};
    }

    /// A value without a copy, good while these parameters are; null when there is none.
    template <class T>
    const T* Find(int index = 0) const {
        const Value* value = FindNth<T>(Values(), index);
        return value ? value->Find<T>() : nullptr;
    }

    template <class T>
    bool Has(int index = 0) const {
        return FindNth<T>(Values(), index) != nullptr;
    }

    /// Replaces a value for the sender and for the subscribers that come later. False when there is none to replace.
    template <class T>
    bool Set(Value replacement, int index = 0) const {
        const Value* value = FindNth<T>(Values(), index);
        if (value) (*m_values)[static_cast<std::size_t>(value - m_values->data())] = replacement;
        return value != nullptr;
    }

    const ValueList& Values() const;
    /// A line for each value, with its type.
    std::string ToFullString() const;

private:
    std::shared_ptr<ValueList> m_values;
};

}  // namespace Orv
