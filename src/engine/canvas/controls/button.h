#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/core/signal.h"

namespace Engine {

/// Reports a click, or the confirming key while it is focused.
class Button : public Selectable {
public:
    Signal<> clicked;

    void OnPointerClick(const PointerState&) override { OnSubmit(); }
    void OnSubmit() override {
        if (IsInteractable()) clicked.Emit();
    }
};

}  // namespace Engine
