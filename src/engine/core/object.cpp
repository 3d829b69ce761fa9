/*
 * Tells handles of an object's end through a shared flag, made on first request and set false by
 * `EndLife` or the destructor, and turns type information into readable names.
 */
#include "engine/core/object.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/handle.h"

namespace Engine {

Object::~Object() {
    if (m_life) *m_life = false;
}

std::string Object::ClassName() const {
    return TypeName(typeid(*this));
}

LifeToken Object::Life() const {
    if (!m_life) m_life = std::make_shared<bool>(true);
    return m_life;
}

void Object::EndLife() {
    // Makes the flag if there is none, so that a token taken later also reads false.
    Life();
    *m_life = false;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                                &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Looks no further than the first '<': "A::B<C::D>" gives "B<C::D>", not "D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowNullHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the '*' that ends a pointer type's name.
    name.pop_back();
    throw NullHandleError("Used a handle to a " + name + " that is gone or was never set");
}

}  // namespace Engine
