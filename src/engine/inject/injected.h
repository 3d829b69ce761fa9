#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine {

/// A service that a component takes at `Inject` and that is there from then on, so that no caller has to ask whether it is:
/// `m_pages.From(services)`, then `m_pages->Layout(page)`. Taking it throws where nothing is bound to `T`.
template <class T>
class Injected {
public:
    /// A template, so that a header that only declares the container can hold one.
    template <class Services>
    void From(Services& services, std::string_view id = {}) {
        m_service = &services.template Get<T>(id);
    }

    T& operator*() const { return Service(); }
    T* operator->() const { return &Service(); }

private:
    T& Service() const {
        if (!m_service) throw std::logic_error("A service is used before its owner was injected");
        return *m_service;
    }

    T* m_service = nullptr;
};

}  // namespace Engine
