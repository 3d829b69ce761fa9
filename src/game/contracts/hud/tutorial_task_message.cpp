/*
 * Packs a tutorial task message, in a short form when the task ends.
 */
#include "game/contracts/hud/tutorial_task_message.h"

namespace Orv {

Parameters TutorialTaskMessage::ToParameters() const {
    // The state is third here, but eighth in the full bag.
    if (state == TaskState::End) return {id, elementID, state};
    return {id, elementID, text, textDuration, taskText, panel, dark, state};
}

}  // namespace Orv
