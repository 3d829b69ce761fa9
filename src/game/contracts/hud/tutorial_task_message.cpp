#include "game/contracts/hud/tutorial_task_message.h"

namespace Orv {

Parameters TutorialTaskMessage::ToParameters() const {
    if (state == TaskState::End) return {id, elementID, state};
    return {id, elementID, text, textDuration, taskText, panel, dark, state};
}

TutorialTaskMessage TutorialTaskMessage::FromValues(const ValueList& values) {
    const Parameters parameters(values);
    return {.id = parameters.Get<int>(0),
            .elementID = parameters.Get<int>(1),
            .text = parameters.Get<std::string>(0),
            .textDuration = parameters.Get<float>(),
            .taskText = parameters.Get<std::string>(1),
            .panel = parameters.Get<std::string>(2),
            .dark = parameters.Get<bool>(),
            .state = parameters.Get<TaskState>()};
}

}  // namespace Orv
