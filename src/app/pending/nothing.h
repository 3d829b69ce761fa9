#pragma once

#include <stdexcept>

namespace Orv {

/// What a stand-in gives where it must give a reference. Throws for a type that has no empty value.
template <class T>
T& Nothing() {
    if constexpr (requires { T{}; }) {
        static T nothing{};
        return nothing;
    } else {
        throw std::logic_error("This service is not written yet");
    }
}

}  // namespace Orv
