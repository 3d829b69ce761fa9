#pragma once

#include <string>

#include "game/contracts/hud/task_state.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A step of the battle's tutorial that begins or ends: what the tutorial tells the coach's window, and the bus carries as
/// `Message::TutorialTask`.
struct TutorialTaskMessage {
    int id = -1;             ///< The step; -1 closes the window.
    int elementID = -1;      ///< Tutorial id of the controls to highlight; -1 is none.
    std::string text;        ///< What the coach says; empty shows only the task.
    float textDuration = 0;  ///< Seconds the coach's text stays.
    std::string taskText;
    std::string panel;  ///< The panel that shows beside the highlight.
    bool dark = false;  ///< Darkens the screen around the highlight.
    TaskState state = TaskState::Begin;

    /// The bag, in the order that the bus's readers expect; an end names only the step and its controls.
    Parameters ToParameters() const;
    static TutorialTaskMessage FromValues(const ValueList& values) { return Unpack<TutorialTaskMessage>(Parameters(values)); }
    static TutorialTaskMessage FromParameters(const Parameters& parameters) { return Unpack<TutorialTaskMessage>(parameters); }
};

}  // namespace Orv
