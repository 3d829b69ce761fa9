/*
 * Implements the parts of Value that deal with text, objects and comparison. Objects go in as an
 * ObjectReference, whose handle says whether the object still exists. IsNull, Type and equality
 * look through that handle first, so a value whose object is gone behaves as null although its
 * m_type is still set.
 */
#include "engine/core/value.h"

namespace Engine {

struct Value::ObjectReference {
    Handle<Object> handle;
    std::shared_ptr<Object> owner;

    bool operator==(const ObjectReference& other) const { return handle == other.handle; }
    std::string ToString() const { return handle ? handle->ClassName() : "null"; }
};

Value::Value(const char* text) {
    if (text) Store(std::string(text));
}

Value::Value(std::string text) {
    Store(std::move(text));
}

Value::Value(std::string_view text) {
    Store(std::string(text));
}

void Value::Refer(Object* object) {
    if (object) Store(ObjectReference{object, Share(*object)});
}

bool Value::IsNull() const {
    return !m_type || (Is<ObjectReference>() && !AsObject());
}

Object* Value::AsObject() const {
    const auto* reference = Find<ObjectReference>();
    return reference ? reference->handle.Get() : nullptr;
}

std::optional<int> Value::EnumNumber() const {
    // `isEnum` is set only for enumerations the size of an int, and these are stored inline, so
    // the copy reads exactly the bytes that Store wrote.
    if (!m_type || !m_type->isEnum) return std::nullopt;
    int number = 0;
    std::memcpy(&number, m_inline, sizeof(number));
    return number;
}

const std::type_info& Value::Type() const {
    if (const Object* object = AsObject()) return typeid(*object);
    return IsNull() ? typeid(void) : m_type->id;
}

std::string Value::ToString() const {
    return m_type ? m_type->toString(Content()) : "null";
}

bool Value::operator==(const Value& other) const {
    // Comes first because m_type may be null. After it, different types are unequal without
    // conversion: the int 1 is not the float 1.
    if (IsNull() || other.IsNull()) return IsNull() == other.IsNull();
    return m_type == other.m_type && m_type->equal(Content(), other.Content());
}

}  // namespace Engine
