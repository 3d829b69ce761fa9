#pragma once

#include "engine/canvas/text.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Testing {

inline Orv::KelController& WindowOf(Orv::KelWindow window) {
    return *Engine::Handle(Orv::KelGUI::GetWindowController(window));
}

/// What one widget reads in each of a window's items of a kind.
inline std::vector<std::string> TextsOf(Orv::KelWindow window, Orv::KelItem kind, const std::string& widget) {
    std::vector<std::string> texts;
    for (const auto& item : WindowOf(window).FilterChildren(kind))
        texts.push_back(item->GetWidget(widget)->TextComp()->PlainContent());
    return texts;
}

}  // namespace Testing
