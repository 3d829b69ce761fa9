#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/tween/tween.h"

namespace Engine {

/// The value at `progress` on the straight way from `from` to `to`; whole numbers are rounded.
template <class T>
T MixLinearly(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llrint(static_cast<double>(from) + (static_cast<double>(to) - from) * progress));
    } else {
        return from + (to - from) * progress;
    }
}

/// Drives one property, through its getter and setter, from the value that it has when the tween starts to an end value.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Mix = std::function<T(const T& from, const T& to, float progress)>;

    ValueTween(Getter getter, Setter setter, T end, float duration, Mix mix = MixLinearly<T>)
        : Tween(duration, Ease::Unset),
          m_get(std::move(getter)),
          m_set(std::move(setter)),
          m_mix(std::move(mix)),
          m_end(std::move(end)) {}

    /// Replaces both ends, and the duration if the new one is positive, and starts over.
    void ChangeValues(T start, T end, float duration) {
        m_start = std::move(start);
        m_end = std::move(end);
        if (duration > 0) SetDuration(duration);
        Restart();
    }

private:
    void Begin() override {
        if (m_start) return;
        m_start = m_get();
        if (IsRelative()) m_end = *m_start + m_end;
    }

    void Show(float progress, int loop) override {
        if (Looping() == LoopType::Incremental) progress += static_cast<float>(loop);
        m_set(m_mix(*m_start, m_end, progress));
    }

    Getter m_get;
    Setter m_set;
    Mix m_mix;
    std::optional<T> m_start;
    T m_end;
};

}  // namespace Engine
