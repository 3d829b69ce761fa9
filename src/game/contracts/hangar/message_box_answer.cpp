#include "game/contracts/hangar/message_box_answer.h"

namespace Orv {

Parameters MessageBoxAnswer::ToParameters() const {
    if (!donation) return {type, isAccepted};
    return {type, isAccepted, *donation};
}

MessageBoxAnswer MessageBoxAnswer::FromParameters(const Parameters& parameters) {
    MessageBoxAnswer answer{.type = parameters.Get<MessageBoxType>(), .isAccepted = parameters.Get<bool>()};
    if (parameters.Has<DonationType>()) answer.donation = parameters.Get<DonationType>();
    return answer;
}

}  // namespace Orv
