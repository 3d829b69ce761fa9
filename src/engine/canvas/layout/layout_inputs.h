#pragma once

#include <cstdint>

namespace Engine {

/// A count that rises whenever something that a canvas's layout reads may have changed: a rectangle, a layout's or a fit's
/// settings, a text or a sprite. A canvas whose count, tree and screen are as they were when it last laid out, and whose
/// last layout moved nothing, would place everything where it already is, so it skips the pass.
class LayoutInputs {
public:
    static std::uint64_t Version();
    static void Touch();

    /// Sets `setting` to `value`, and counts a change when they differ.
    template <class T, class U>
    static void Change(T& setting, U&& value) {
        if (setting == value) return;
        setting = static_cast<U&&>(value);
        Touch();
    }
};

}  // namespace Engine
