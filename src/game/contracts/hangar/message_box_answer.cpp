/*
 * Packs the answer into the bag that `FromParameters` unpacks again.
 */
#include "game/contracts/hangar/message_box_answer.h"

namespace Orv {

Parameters MessageBoxAnswer::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
