#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// Calls a callable that outlives it, without copying it or taking memory: for a callback that is only called during the call
/// that receives it, as a query's test is, where a `std::function` would be built and freed each time.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
        requires(!std::is_same_v<Callable, FunctionRef> && std::is_invocable_r_v<Result, const Callable&, Args...>)
    FunctionRef(const Callable& callable)
        : m_callable(static_cast<const void*>(std::addressof(callable))), m_call([](const void* target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return m_call(m_callable, std::forward<Args>(args)...); }

private:
    const void* m_callable;
    Result (*m_call)(const void*, Args...);
};

}  // namespace Engine
