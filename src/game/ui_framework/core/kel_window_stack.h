#pragma once

#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/prelude.h"

namespace Orv {

class KelController;

/// Several windows, or one.
struct KelWindows : std::vector<KelWindow> {
    using vector::vector;
    KelWindows(KelWindow window) : vector{window} {}
    KelWindows(vector windows) : vector(std::move(windows)) {}

    bool Contains(KelWindow window) const { return std::ranges::find(*this, window) != end(); }
};

/// The open windows, in the order they were opened.
class KelWindowStack : public OrderedMap<KelWindow, Handle<KelController>> {
public:
    /// Keeps the window that is there already, with a warning.
    void Add(KelController& controller);
    /// Null, with an error in the log, for a window that is not open.
    KelController* Get(KelWindow window) const;
    std::string ToString() const;
};

}  // namespace Orv
