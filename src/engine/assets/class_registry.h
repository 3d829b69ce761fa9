#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// The component and asset classes that data files may name.
class ClassRegistry {
public:
    using Maker = std::unique_ptr<Object> (*)();

    /// Files name the class as the code does, without its namespace, unless another name is given.
    template <class T>
    void Add(std::string name = TypeName(typeid(T))) {
        Add(std::move(name), &Make<T>);
    }

    /// Declares the base class of `T` and the interfaces that it adds to those of its base, for whoever binds by them.
    template <class T, class Base, class... Interfaces>
    void DeclareLineage() {
        static_assert(!std::same_as<T, Base> && std::derived_from<T, Base> && (std::derived_from<T, Interfaces> && ...));
        m_lineages.insert_or_assign(typeid(T), Lineage{typeid(Base), {typeid(Interfaces)...}});
    }

    /// None where the class has declared no lineage.
    std::optional<std::type_index> BaseClassOf(std::type_index type) const;
    /// Its own, then those of its bases, each once.
    std::vector<std::type_index> InterfacesOf(std::type_index type) const;

    /// Null for an unknown name.
    std::unique_ptr<Object> Create(const std::string& name) const;

    /// Makes a `T` where that needs no arguments; otherwise null.
    template <class T>
    static constexpr Maker MakerOf() {
        if constexpr (std::is_default_constructible_v<T>) {
            return &Make<T>;
        } else {
            return nullptr;
        }
    }

private:
    template <class T>
    static std::unique_ptr<Object> Make() {
        return std::make_unique<T>();
    }

    void Add(std::string name, Maker maker);

    /// What a class has declared of its place among the others.
    struct Lineage {
        std::type_index base;
        std::vector<std::type_index> interfaces;
    };

    std::unordered_map<std::string, Maker> m_makers;
    std::unordered_map<std::type_index, Lineage> m_lineages;
};

}  // namespace Engine
