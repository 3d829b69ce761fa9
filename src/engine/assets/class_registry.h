#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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

    std::unordered_map<std::string, Maker> m_makers;
};

}  // namespace Engine
