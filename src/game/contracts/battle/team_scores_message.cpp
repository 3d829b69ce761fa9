/*
 * Turns the two scores into a bag and back; team 0 comes first in both directions, so change them
 * together.
 */
#include "game/contracts/battle/team_scores_message.h"

namespace Orv {

Parameters TeamScoresMessage::ToParameters() const {
    return {byTeam[0], byTeam[1]};
}

TeamScoresMessage TeamScoresMessage::FromValues(const ValueList& values) {
    const Parameters parameters(values);
    return {.byTeam = {parameters.Get<int>(0), parameters.Get<int>(1)}};
}

}  // namespace Orv
