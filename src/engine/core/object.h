#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class Container;

/// Shared by an object and its handles; reads false once the object is gone.
using LifeToken = std::shared_ptr<const bool>;

/// The one polymorphic root. Every interface derives from it virtually.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    /// A copy is another object: handles to the source do not follow it, so neither copying nor assigning takes its identity.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init): the identity is not copied, on purpose.
    Object(const Object&) noexcept : enable_shared_from_this() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so assigning to itself is harmless.
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    /// Takes the services that this object needs. They may be half made: keep them, and call them later.
    virtual void Inject(Container& services) {}

    /// The name of the concrete class, without its namespace.
    std::string ClassName() const;

    LifeToken Life() const;

    /// Turns all handles null ahead of the destructor. For whoever owns the object.
    void EndLife();

private:
    mutable std::shared_ptr<bool> m_life;
};

/// The name of a type without its namespace.
std::string TypeName(const std::type_info& type);

/// Shared ownership of an object that a `shared_ptr` already owns; null for any other.
template <class T>
std::shared_ptr<T> Share(T& object) {
    auto owner = object.weak_from_this().lock();
    return owner ? std::shared_ptr<T>(std::move(owner), &object) : nullptr;
}

}  // namespace Engine
